/*
 * Builds the main window from the layout tables and connects its controls to the game rules. The
 * constructor registers the window with the game, loads the background and the picture strips, and
 * then calls three builders in order. BuildLayout creates shapes, pictures and labels, puts them
 * into their control arrays and fetches the single ones by name. BuildWindowedControls adds the
 * buttons, options, crew frame, scroll bars, text box, status bar and timers. BindHandlers
 * connects them all, and rule handlers run through Guarded, which ends the career on CareerOver.
 * The text box mirrors turnLog_: DebugTxt appends one line at a time, while SetMessageText
 * replaces the whole text.
 */
#include "form1.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "click_label.h"
#include "combat.h"
#include "command_button.h"
#include "contact.h"
#include "filled_shape.h"
#include "form1_layout.h"
#include "frame_box.h"
#include "gun.h"
#include "journal.h"
#include "journal_window.h"
#include "message_box.h"
#include "patrol_turn.h"
#include "picture_box.h"
#include "picture_strip.h"
#include "platform_look.h"
#include "prerendered.h"
#include "refit.h"
#include "repairs.h"
#include "salvo.h"
#include "selection.h"
#include "ship_systems.h"
#include "startup.h"
#include "status_bar.h"
#include "text_file.h"
#include "text_forms.h"
#include "theme.h"
#include "twips.h"

namespace {

QString Resource(const char* file) { return QStringLiteral(":/") + QString::fromLatin1(file); }

// Member k of a repeated row is moved by k steps. For example, with k = 2 and stepLeft 300, it
// starts 600 units right of the row's left.
QRect RowRect(int left, int top, int width, int height, const Repeat& rep, int k) {
  return TwipRect(left + k * rep.stepLeft, top + k * rep.stepTop, width, height);
}

// Builds member k of a label row. The theme's button face and button text are passed to Resolve
// for the row's colours, and each style bit turns on one property.
ClickLabel* MakeLabel(QWidget* parent, const LabelRow& row, int k) {
  auto* l = new ClickLabel(parent);
  l->setGeometry(RowRect(row.left, row.top, row.width, row.height, row.repeat, k));
  l->setFont(MakeFont(row.font));
  l->SetCaption(QString::fromUtf8(row.caption));
  l->SetBackColor(Resolve(row.back, theme::kButtonFace));
  l->SetForeColor(Resolve(row.fore, theme::kButtonText));
  l->SetTransparent(row.style & kTransparent);
  l->SetBorder(row.style & kBorder);
  l->SetCentred(row.style & kCentred);
  if (row.style & kHidden) l->hide();
  return l;
}

// Builds member k of a picture row. The drawing is set only when the row names one.
PictureBox* MakePicture(QWidget* parent, const PictureRow& row, int k) {
  auto* p = new PictureBox(parent);
  p->setGeometry(RowRect(row.left, row.top, row.width, row.height, row.repeat, k));
  p->SetStretch(row.style & kStretch);
  p->SetAutoSize(row.style & kAutoSize);
  if (row.drawing) p->SetDrawing(Resource(row.drawing));
  if (row.style & kUpArrowPointer) p->setCursor(Qt::UpArrowCursor);
  // When both pointer bits are set, the cross cursor wins, because it is set last.
  if (row.style & kCrossPointer) p->setCursor(Qt::CrossCursor);
  if (row.style & kHidden) p->hide();
  return p;
}

FilledShape* MakeShape(QWidget* parent, const ShapeRow& row) {
  auto* s = new FilledShape(parent);
  s->setObjectName(QString::fromLatin1(row.name));
  s->setGeometry(TwipRect(row.left, row.top, row.width, row.height));
  // The floating-point width starts at the laid-out width in pixels.
  s->SetShapeWidth(static_cast<float>(Px(row.width)));
  s->SetBackColor(Resolve(row.back, theme::kWindowBackground));
  s->SetOpaque(row.opaque);
  s->SetBorderColor(Resolve(row.border, theme::kBorder));
  // A fill left at Default gives no hatch; any other colour gets a forward-diagonal pattern.
  if (row.fill.kind != Colour::Default) s->SetFill(Resolve(row.fill, Qt::black), Qt::FDiagPattern);
  return s;
}

// The message box's design text.
const char* const kText1Design =
    "Ваша подлодка готова к плаванью, капитан!\r\n"
    "------------------------------------------\r\n";

}  // namespace

// The window registers itself in the game before anything else. Its size is fixed to the layout's
// client area, converted to pixels.
Form1::Form1(Game& game) : QWidget(nullptr), g_(game) {
  g_.win = this;
  InstallPlatformLook();
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("The Drennar 39-43"));
  setWindowIcon(ProgramIcon());
  setFixedSize(Px(layout::kClientWidth), Px(layout::kClientHeight));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(MakeFont(WindowFontDef()));
  g_.ProgramFolder = ProgramFolder();

  // Only the part under the fixed window is stored.
  background_ =
      QPixmap::fromImage(PrerenderedPicture(QStringLiteral(":/start_background.svg"), size()));

  // Each strip is cut into a column of equal cells: five of 250 by 90 pixels, two of 50 by 50, and
  // three of 40 by 40.
  PC_Ships = std::make_unique<PictureStrip>(":/strip_ships.svg", 5, QSize(250, 90));
  PC_DayNight = std::make_unique<PictureStrip>(":/strip_daynight.svg", 2, QSize(50, 50));
  PC_Tor = std::make_unique<PictureStrip>(":/strip_tor.svg", 3, QSize(40, 40));

  // BindHandlers must follow both builders: it needs the buttons, scroll bars, timers and arrays
  // they create, and Cmd throws for a missing button.
  BuildLayout();
  BuildWindowedControls();
  BindHandlers();
  // The text box opens with the design text, whose lines end in CR LF.
  turnLog_ = kText1Design;
  ShowText1();
}

// The game's pointer is cleared only if it still names this window, so another window that has
// taken its place stays registered.
Form1::~Form1() {
  if (g_.win == this) g_.win = nullptr;
}

void Form1::BuildLayout() {
  // Controls are created in table order, and a later sibling paints over an earlier one. So
  // hatches lie under pictures, backings under icons, and labels under the top pictures.
  for (const ShapeRow& row : layout::Hatches()) MakeShape(this, row);
  std::map<QString, ControlArray<PictureBox>*> pictureArrays = {
      {"IMG_Ship", &IMG_Ship},   {"IMG_Tube", &IMG_Tube},       {"IMG_TorPG", &IMG_TorPG},
      {"IMG_TorEL", &IMG_TorEL}, {"IMG_GunAmmo", &IMG_GunAmmo},
  };
  std::map<QString, ControlArray<ClickLabel>*> labelArrays = {
      {"LB_Misc", &LB_Misc},         {"LB_Engine", &LB_Engine}, {"LB_Ship", &LB_Ship},
      {"LB_ShipHull", &LB_ShipHull}, {"Label2", &Label2},       {"LBManevr", &LBManevr},
      {"LB_Target", &LB_Target},     {"LB_Patrol", &LB_Patrol},
  };
  // Each member of a repeated row goes into its array at row.index + k. A row with a negative
  // index is a single control that is named for the lookups below. An array name missing from the
  // map makes at() throw.
  auto pictures = [&](std::span<const PictureRow> rows) {
    for (const PictureRow& row : rows)
      for (int k = 0; k < row.repeat.count; ++k) {
        PictureBox* p = MakePicture(this, row, k);
        if (row.index < 0)
          p->setObjectName(QString::fromLatin1(row.name));
        else
          pictureArrays.at(QString::fromLatin1(row.name))->Add(row.index + k, p);
      }
  };
  pictures(layout::Pictures());
  for (const ShapeRow& row : layout::Backings()) MakeShape(this, row);
  pictures(layout::Icons());
  for (const LabelRow& row : layout::Labels())
    for (int k = 0; k < row.repeat.count; ++k) {
      ClickLabel* l = MakeLabel(this, row, k);
      if (row.index < 0)
        l->setObjectName(QString::fromLatin1(row.name));
      else
        labelArrays.at(QString::fromLatin1(row.name))->Add(row.index + k, l);
    }
  pictures(layout::TopPictures());
  // The system labels are captioned from the one table of the systems.
  for (const ShipSystem& sys : kShipSystems)
    LB_Misc[sys.label]->SetCaption(QString::fromUtf8(sys.caption));

  // Named controls are looked up only among direct children. A missing name gives a null pointer,
  // and each static cast takes the control's kind from its name.
  auto named = [this](const char* name) -> QObject* {
    return findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  };
  Shape1 = static_cast<FilledShape*>(named("Shape1"));
  Shape2 = static_cast<FilledShape*>(named("Shape2"));
  IMG_Ship1 = static_cast<PictureBox*>(named("IMG_Ship1"));
  IMG_Ship2 = static_cast<PictureBox*>(named("IMG_Ship2"));
  Shape3 = static_cast<PictureBox*>(named("Shape3"));
  IMG_Deep = static_cast<PictureBox*>(named("IMG_Deep"));
  IMG_Day = static_cast<PictureBox*>(named("IMG_Day"));
  IMG_TorA = static_cast<PictureBox*>(named("IMG_TorA"));
  LB_Water = static_cast<ClickLabel*>(named("LB_Water"));
  LB_Hull = static_cast<ClickLabel*>(named("LB_Hull"));
  LB_GunMode = static_cast<ClickLabel*>(named("LB_GunMode"));
  LB_Under = static_cast<ClickLabel*>(named("LB_Under"));
  LB_Dist = static_cast<ClickLabel*>(named("LB_Dist"));
  // The range word would wrap out of sight at the laid-out width.
  LB_Dist->SetFitCaption(true);
  // So would a long ship name with its tonnage and " потоплен".
  for (const auto& [i, l] : LB_Ship.Members()) l->SetFitCaption(true);
  // The slot's number and hit badge sit over the caption's ends; it stays
  // clear of both, on the slot's centre.
  constexpr int kCaptionGap = 2;
  for (const auto& [i, l] : LB_Ship.Members()) {
    const QRect caption = l->geometry();
    // Each overlap is measured into the caption. For example, if the number's right edge is 109
    // and the caption's left is 100, left is 10; if the badge's left is 180 and the caption's
    // right is 199, right is 20. The inset is then 22 on both sides, which keeps the caption
    // centred.
    const int left = Label2[i - 1]->geometry().right() + 1 - caption.left();
    const int right = caption.right() + 1 - LB_ShipHull[i]->geometry().left();
    l->SetTextInset(std::max(left, right) + kCaptionGap);
  }
  // And a long sea area in its patrol box.
  for (const auto& [i, l] : LB_Patrol.Members()) l->SetFitCaption(true);
  // The hit number in its own badge, readable on any ground.
  for (const auto& [i, l] : LB_ShipHull.Members()) l->SetBacking(QColor(79, 93, 107, 217));
  LB_Escort = static_cast<ClickLabel*>(named("LB_Escort"));
  LB_Detect = static_cast<ClickLabel*>(named("LB_Detect"));
  LB_Stage = static_cast<ClickLabel*>(named("LB_Stage"));
  LB_Mzk = static_cast<ClickLabel*>(named("LB_Mzk"));
  deepTop_ = static_cast<float>(IMG_Deep->y());
}

void Form1::BuildWindowedControls() {
  // Buttons are kept by name in commands_, where Cmd finds them for BindHandlers.
  for (const ButtonRow& row : layout::Buttons()) {
    auto* b = new CommandButton(this);
    b->setObjectName(QString::fromLatin1(row.name));
    b->setGeometry(TwipRect(row.left, row.top, row.width, row.height));
    b->setFont(MakeFont(row.font));
    b->SetCaption(QString::fromUtf8(row.caption));
    commands_[row.name] = b;
  }

  const QFont optionFont = MakeFont({"MS Sans Serif", 8.25, false});
  const char* optionCaptions[] = {"Конвой", "Повр. корабли"};
  const QRect optionRects[] = {TwipRect(9120, 9000, 1515, 375), TwipRect(9120, 9360, 1515, 315)};
  // The two options share one font. Both have the same parent, so as radio buttons they exclude
  // each other, and BindHandlers watches only the first one's toggled signal.
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(optionCaptions[i]), this);
    o->setObjectName(QStringLiteral("OP_Target(%1)").arg(i));
    o->setGeometry(optionRects[i]);
    o->setFont(optionFont);
    o->setAutoFillBackground(true);
    OP_Target[static_cast<size_t>(i)] = o;
  }
  // Checked before BindHandlers connects toggled, so this start value does not reach
  // PursuitChoice.
  OP_Target[0]->setChecked(true);

  FR_Crew = new FrameBox(this);
  FR_Crew->setObjectName("FR_Crew");
  FR_Crew->setGeometry(TwipRect(9180, 180, 5295, 1935));
  FR_Crew->SetBackColor(QColor(192, 192, 192));
  FR_Crew->setFont(MakeFont({"Verdana", 12, true}));
  FR_Crew->SetCaption(QStringLiteral("Команда"));
  // Crew labels go into LBCrew from index 1 in table order. As children of the frame, their
  // geometry is relative to it.
  int slot = 1;
  for (const CrewRow& row : layout::CrewLabels()) {
    auto* l = new ClickLabel(FR_Crew);
    l->setGeometry(TwipRect(row.left, row.top, 975, 675));
    l->setFont(MakeFont(WindowFontDef()));
    l->SetCaption(QString::fromUtf8(row.caption));
    l->SetBackColor(theme::kWindowBackground);
    l->SetForeColor(theme::kWindowText);
    l->SetBorder(true);
    l->SetCentred(true);
    // A wounded officer's status wraps; the last line must stay in sight.
    l->SetFitCaption(true);
    LBCrew.Add(slot++, l);
  }

  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setGeometry(TwipRect(19260, 720, 255, 3915));
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName("HScroll1");
  HScroll1->setGeometry(TwipRect(16260, 5520, 4215, 315));
  // Both bars step through 1 to 3 one at a time, starting at 1. Their handlers are connected
  // later, so these settings call none of them.
  for (QScrollBar* bar : {VScroll1, HScroll1}) {
    bar->setRange(1, 3);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(1);
  }

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(TwipRect(16200, 6060, 4695, 6195));
  Text1->setReadOnly(true);
  // Lines are only added or the whole text replaced: nothing to undo.
  Text1->setUndoRedoEnabled(false);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Text1->setFont(MakeFont({"Courier New", 9, false}));
  Text1->document()->setDocumentMargin(2);
  QPalette tp = Text1->palette();
  tp.setColor(QPalette::Base, theme::kDesktop);
  tp.setColor(QPalette::Text, theme::kWindowBackground);
  Text1->setPalette(tp);

  // Panel widths in pixels: the first four are fixed, and the last is a minimum.
  StatusBar1 = new StatusBar(this, {120, 360, 440, 240, 200});
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setGeometry(TwipRect(0, 12270, 20850, 315));
  StatusBar1->setFont(MakeFont({"Courier New", 9, false}));

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // Timer1 gets a 20 ms interval but is not started here; Timer2 ticks every second from
  // construction on.
  Timer1->setInterval(20);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(1000);
  Timer2->start();
}

// Throws std::out_of_range, carrying the name, for a button the layout does not have.
CommandButton* Form1::Cmd(const char* name) const {
  auto it = commands_.find(std::string_view(name));
  if (it == commands_.end()) throw std::out_of_range(name);
  return it->second;
}

void Form1::BindHandlers() {
  const std::pair<const char*, void (*)(Game&)> rulesCommands[] = {
      {"CMD_MoveBack1", CMD_MoveBack1_Click}, {"CMD_Move", CMD_Move_Click},
      {"CMD_Radar", CMD_Radar_Click},         {"CMD_Night", CMD_Night_Click},
      {"CMD_Attack", CMD_Attack_Click},       {"CMD_TorpedoAttack", CMD_TorpedoAttack_Click},
      {"CMD_NoAttack", CMD_NoAttack_Click},   {"CMD_Chase", CMD_Chase_Click},
      {"CMD_Zenit", CMD_Zenit_Click},         {"CMD_Gun", CMD_Gun_Click},
      {"CMD_Deep", CMD_Deep_Click},           {"CMD_Fix", CMD_Fix_Click},
      {"CMD_Cancel", CMD_Cancel_Click},
  };
  // Each rules command runs through Guarded, so a CareerOver thrown by the rules ends the career
  // rather than escaping the slot.
  for (const auto& [name, handler] : rulesCommands)
    connect(Cmd(name), &QPushButton::clicked, this,
            [this, handler = handler] { Guarded([this, handler] { handler(g_); }); });
  connect(Cmd("CMD_Log"), &QPushButton::clicked, this, [this] { CMD_Log_Click(); });

  // Bind connects the members already in the array now, and Add connects every member added later.
  LB_Misc.Bind([this](ClickLabel* l) {
    connect(l, &ClickLabel::clicked, this,
            [this](int i) { Guarded([this, i] { LB_Misc_Click(g_, i); }); });
  });
  LB_Engine.Bind([this](ClickLabel* l) {
    connect(l, &ClickLabel::clicked, this,
            [this](int i) { Guarded([this, i] { LB_Engine_Click(g_, i); }); });
  });
  LB_Ship.Bind([this](ClickLabel* l) {
    connect(l, &ClickLabel::clicked, this,
            [this](int i) { Guarded([this, i] { LB_Ship_Click(g_, i); }); });
  });
  IMG_Ship.Bind([this](PictureBox* p) {
    connect(p, &PictureBox::clicked, this, [this](int i) { IMG_Ship_Click(i); });
  });
  IMG_Tube.Bind([this](PictureBox* p) {
    connect(p, &PictureBox::clicked, this, [this](int i) { img_Tube_Click(i); });
  });
  LBManevr.Bind([this](ClickLabel* l) {
    connect(l, &ClickLabel::clicked, this, [this](int i) { LBManevr_Click(i); });
  });
  // The target labels that FormLoad loads get this connection through Add as well.
  LB_Target.Bind([this](ClickLabel* l) {
    connect(l, &ClickLabel::clicked, this, [this](int i) { LB_Target_Click(i); });
  });

  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  // The pursuit reads the choice from the state.
  connect(OP_Target[0], &QRadioButton::toggled, this, [this](bool on) { PursuitChoice(g_, on); });
}

// Runs after BindHandlers. It stops Timer1, loads 20 tube-target labels and 9 shell icons as
// copies of member 0, and then runs the rules' Form_Load.
void Form1::FormLoad() {
  Timer1->stop();
  CreateTubeTargetLabels();
  CreateShellIcons();
  Form_Load(g_);
}

// A hook, when set, takes the text and the window title instead of a modal box.
void Form1::ShowStartupError(const std::string& text) {
  if (messageBoxHook) {
    messageBoxHook(text, windowTitle().toStdString());
    return;
  }
  MakeMessageBox(QMessageBox::Critical, windowTitle(), QString::fromStdString(text), nullptr)
      ->exec();
}

void Form1::ShowCentred() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    // Centres the window in the primary screen's available area; with no screen, the window shows
    // where it is.
    move(area.center() - rect().center());
  }
  show();
}

// Only CareerOver is caught here; any other exception passes on to the caller.
void Form1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const CareerOver&) {
    EndCareer();
  }
}

// The final box has been shown: both windows close and the program ends.
void Form1::EndCareer() {
  careerEnded_ = true;
  Timer1->stop();
  Timer2->stop();
  close();
  // close() also closes the journal through closeEvent; quit then ends the event loop.
  QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent* event) {
  if (journal_) journal_->close();
  QWidget::closeEvent(event);
}

void Form1::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The grey fill covers the window where the prerendered background is null or missing.
  p.fillRect(rect(), QColor(192, 192, 192));
  if (!background_.isNull()) p.drawPixmap(0, 0, background_);
}

// Only the new line goes into the box: setting the whole text again made a
// line cost as much as all the lines before it.
void Form1::DebugTxt(const std::string& mess) {
  // For example, if turnLog_ ends in "\r\n" and mess is "b", then lineEnded is true, the box gets
  // "\n>b", and turnLog_ gets ">b" followed by CR LF.
  const bool lineEnded = !turnLog_.empty() && (turnLog_.back() == '\n' || turnLog_.back() == '\r');
  turnLog_ += ">" + mess + kCrLf;
  // The box drops the text's last line break, so a line that follows one
  // begins with it.
  QString line = DisplayText(QStringLiteral(">") + QString::fromStdString(mess));
  if (lineEnded) line.prepend('\n');
  QTextCursor end(Text1->document());
  end.movePosition(QTextCursor::End);
  end.insertText(line);
  ShowNewestLine();
}

void Form1::SetMessageText(const std::string& text) {
  turnLog_ = text;
  ShowText1();
}

// The box has no scroll bars: it keeps its newest line in view.
void Form1::ShowText1() {
  QString shown = DisplayText(QString::fromStdString(turnLog_));
  // One trailing break is cut off; DebugTxt puts it back at the start of the next line.
  if (shown.endsWith('\n')) shown.chop(1);
  Text1->setPlainText(shown);
  ShowNewestLine();
}

void Form1::ShowNewestLine() {
  Text1->moveCursor(QTextCursor::End);
  Text1->ensureCursorVisible();
}

void Form1::WhitenTubeTargets() {
  // Indexes 1 to 20 are whitened only where a label exists; missing ones are skipped.
  for (int k = 1; k <= 20; ++k)
    if (ClickLabel* l = LB_Target[k]) l->SetBackColor(colour::kWhite);
}

void Form1::ClearSlotDisplay(int slot) {
  // A cleared slot shows a hit count of 0 and no ship. The null pixmap also drops any drawing the
  // slot held.
  LB_ShipHull[slot]->SetCaption(QStringLiteral("0"));
  IMG_Ship[slot]->SetPicture(QPixmap());
}

void Form1::MessageBox(const std::string& text, const std::string& title) {
  if (messageBoxHook) {
    messageBoxHook(text, title);
    return;
  }
  // An empty title falls back to the window title. The box has this window as its parent only
  // while the window is visible.
  QString caption = title.empty() ? windowTitle() : QString::fromStdString(title);
  MakeMessageBox(QMessageBox::NoIcon, caption, DisplayText(QString::fromStdString(text)),
                 isVisible() ? this : nullptr)
      ->exec();
}

bool Form1::Timer1On() const { return Timer1->isActive(); }

JournalWindow* Form1::Journal() const { return journal_.data(); }

void Form1::CreateTubeTargetLabels() {
  int t = 1;
  int i = 0;
  // Five tubes, four labels each, captioned 1 to 4 and placed 3 pixels below the tube. Label i
  // lies at tube x + i*(w+2) - w; with w = 20 and the tube at x 100, that gives 80, 102, 124 and
  // 146.
  while (t < 6) {
    ClickLabel* l = LB_Target.Load();
    l->show();
    int w = l->width();
    PictureBox* tube = IMG_Tube[t];
    l->move(tube->x() + i * (w + 2) - w, tube->y() + tube->height() + 3);
    l->SetCaption(QString::number(i + 1));
    // Raised so that the copy lies above the controls created before it.
    l->raise();
    if (++i == 4) {
      i = 0;
      ++t;
    }
  }
}

void Form1::CreateShellIcons() {
  PictureBox* first = IMG_GunAmmo[0];
  // Nine copies in a row to the right of member 0, w+2 apart. With w = 12 and member 0 at x 50,
  // they start at 64, 78 and so on.
  for (int i = 1; i <= 9; ++i) {
    PictureBox* p = IMG_GunAmmo.Load();
    int w = p->width();
    p->move(first->x() + i * (w + 2), first->y());
    p->raise();
  }
}

void Form1::CMD_Log_Click() {
  // The text is rebuilt on every click. An open journal gets the new text and is brought to the
  // front instead of being made again.
  const std::string text = JournalText(g_.s);
  if (!journal_) {
    journal_ = new JournalWindow(this);
    // A closed journal is gone at once; the next "Журнал" makes a new one.
    connect(journal_, &QDialog::finished, this, [this] { journal_ = nullptr; });
  }
  journal_->SetText(QString::fromStdString(text));
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}
