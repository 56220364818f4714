// The pack of prerendered pictures (tools/pack_pictures) as read-only data
// of the program, aligned for the pictures' rows. The build names the file.
#ifndef DRENNAR_PRERENDERED_PACK
#error "the build names the pack of prerendered pictures"
#endif

asm(".section .rodata.drennar_prerendered,\"a\"\n"
    ".balign 64\n"
    ".globl drennar_prerendered_begin\n"
    ".type drennar_prerendered_begin, @object\n"
    "drennar_prerendered_begin:\n"
    ".incbin \"" DRENNAR_PRERENDERED_PACK
    "\"\n"
    ".globl drennar_prerendered_end\n"
    ".type drennar_prerendered_end, @object\n"
    "drennar_prerendered_end:\n"
    ".previous\n");
