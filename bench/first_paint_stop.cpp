// Preloaded (LD_PRELOAD) into a Qt Widgets program, the game or the bare
// window: ends it right after its first painted top-level window, so that a
// count of either stops at the same point, and prints the peak memory so far
// to stderr as "first paint: VmHWM <n> kB". The program itself is unchanged.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long PeakKiB() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kib = std::strtol(line + 6, nullptr, 10);
      break;
    }
  std::fclose(f);
  return kib;
}

class FirstPaintStop : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (seen_ || e->type() != QEvent::Paint || !o->isWidgetType() ||
        !static_cast<QWidget*>(o)->isWindow())
      return false;
    seen_ = true;
    // The window's children are painted and the window flushed before the
    // event loop comes round to a timer.
    QTimer::singleShot(0, this, [] {
      std::fprintf(stderr, "first paint: VmHWM %ld kB\n", PeakKiB());
      std::fflush(stderr);
      // Tearing down is not starting up.
      std::_Exit(0);
    });
    return false;
  }

 private:
  bool seen_ = false;
};

void Install() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstPaintStop(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
