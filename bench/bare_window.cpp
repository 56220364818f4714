// The yardstick for the game's start-up: a plain Qt window with the main
// window's controls as stock Qt widgets. The same number and kinds of
// controls at the same places and sizes, in the same fonts, are read from
// the game's own layout tables; the few that the window builds in code are
// listed here as it builds them. No game and no drawings: every picture
// control, and the window's background, holds a plain picture of the size it
// shows; the window is laid out, given once what the game's first refresh
// shows as a career starts (bare_window_start.h), and shown. bench/measure_startup.sh counts both
// up to their first painted window.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTextDocument>

#include "bare_window_start.h"
#include "fonts.h"
#include "form1_layout.h"
#include "ship_systems.h"
#include "theme.h"
#include "twips.h"

namespace {

// Spells one member of a control array as the start tables do: MemberName("LB_Misc", 3) is
// "LB_Misc(3)"; a negative index gives the bare name.
QString MemberName(const char* name, int index) {
  const QString n = QString::fromLatin1(name);
  return index < 0 ? n : QStringLiteral("%1(%2)").arg(n).arg(index);
}

// Member k of the control array a layout row stands for.
template <class Row>
QString RowName(const Row& row, int k) {
  // A negative row index keeps the bare name for every k; otherwise k counts on from the row's
  // index, so index 1 and k 2 give name(3).
  return MemberName(row.name, row.index < 0 ? -1 : row.index + k);
}
// Member k sits k steps from the first, each step adding stepLeft and stepTop to the corner; width
// and height stay the row's.
template <class Row>
QRect RowRect(const Row& row, int k) {
  return TwipRect(row.left + k * row.repeat.stepLeft, row.top + k * row.repeat.stepTop, row.width,
                  row.height);
}

void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

// Without auto-fill the Window colour is not drawn and the control stays see-through.
void SetBack(QWidget* w, const QColor& c) {
  SetColour(w, QPalette::Window, c);
  w->setAutoFillBackground(true);
}

// An opaque control fills its back colour; a transparent one shows what lies
// under it.
void SetColours(QWidget* w, const QColor& back, const QColor& fore, bool opaque) {
  SetColour(w, QPalette::WindowText, fore);
  if (opaque) SetBack(w, back);
}

// A picture of one colour, as large as a control shows it.
QPixmap PlainPicture(const QSize& size) {
  QPixmap p(size);
  p.fill(QColor(128, 144, 160));
  return p;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& r, const QFont& font) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(r);
  l->setFont(font);
  l->setWordWrap(true);
  return l;
}

class BareWindow : public QWidget {
 public:
  // The size is fixed before the background is made, so the picture matches the client area. The
  // layout is built first: later siblings stack above it, and the run-time controls copy places
  // and looks from layout controls.
  BareWindow() {
    setWindowTitle(QStringLiteral("The Drennar 39-43"));
    setFixedSize(Px(layout::kClientWidth), Px(layout::kClientHeight));
    setFont(MakeFont(WindowFontDef()));
    background_ = PlainPicture(size());
    BuildLayout();
    BuildWindowedControls();
    BuildRunTimeControls();
  }

  // The one refresh: what the game's first one shows over the layout.
  void ShowStart() {
    // qobject_cast gives null for the other kinds, so only the matching branch runs; a control of
    // none of these kinds keeps its text.
    for (const StartCaption& c : kStartCaptions) {
      QWidget* w = Named(c.name);
      const QString text = QString::fromUtf8(c.text);
      if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
      if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
      if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
    }
    for (const StartColour& c : kStartBackColours) SetBack(Named(c.name), QColor(c.r, c.g, c.b));
    const QColor working(0, 255, 0);
    for (const ShipSystem& sys : kShipSystems)
      SetBack(Named(MemberName("LB_Misc", sys.label)), working);
    for (int e = 1; e <= 4; ++e) SetBack(Named(MemberName("LB_Engine", e)), working);
    for (const char* name : kHiddenAtStart) Named(name)->hide();
    for (const char* name : kShownAtStart) Named(name)->show();
    // All layout buttons are greyed before the listed commands are enabled; the other order would
    // grey those too.
    for (const ButtonRow& row : layout::Buttons()) Named(row.name)->setEnabled(false);
    for (const char* name : kEnabledAtStart) Named(name)->setEnabled(true);
    Named("IMG_Day")->resize(kDayPictureSize, kDayPictureSize);
    // No damage yet: the hatches are drawn zero wide.
    for (const ShapeRow& row : layout::Hatches()) Named(row.name)->resize(0, Px(row.height));
    text_->setPlainText(QString::fromUtf8(kStartMessages));
    for (int i = 0; i < 5; ++i) panels_[i]->setText(QString::fromUtf8(kStartPanels[i]));
  }

 private:
  // findChild searches at any depth, so labels inside the crew frame are found; a missing name
  // stops the program through qFatal instead of skipping a table entry.
  QWidget* Named(const QString& name) const {
    auto* w = findChild<QWidget*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
  }
  QWidget* Named(const char* name) const { return Named(QString::fromLatin1(name)); }

  // A row with a fill colour becomes a frameless box hatched diagonally in that colour; otherwise
  // a box-framed rectangle, filled with its back colour only when opaque.
  void Shape(const ShapeRow& row) {
    auto* s = new QFrame(this);
    s->setObjectName(QString::fromLatin1(row.name));
    s->setGeometry(TwipRect(row.left, row.top, row.width, row.height));
    if (row.fill.kind != Colour::Default) {
      QPalette p = s->palette();
      p.setBrush(QPalette::Window, QBrush(Resolve(row.fill, Qt::black), Qt::FDiagPattern));
      s->setPalette(p);
      s->setAutoFillBackground(true);
    } else {
      SetColours(s, Resolve(row.back, theme::kWindowBackground), theme::kBorder, row.opaque);
      s->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
  }

  // The window does not auto-fill, so this picture, drawn from the top-left corner, is what shows
  // behind transparent controls.
  void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, background_); }

  // A plain picture widget with a plain picture of its size.
  void Pictures(std::span<const PictureRow> rows) {
    for (const PictureRow& row : rows)
      for (int k = 0; k < row.repeat.count; ++k) {
        auto* p = new QLabel(this);
        p->setObjectName(RowName(row, k));
        p->setGeometry(RowRect(row, k));
        p->setScaledContents(row.style & kStretch);
        p->setPixmap(PlainPicture(p->size()));
        if (row.style & kHidden) p->hide();
      }
  }

  // A null caption becomes empty text; text is top-aligned, centred or left, and a label is opaque
  // unless its row is marked transparent.
  void Labels() {
    for (const LabelRow& row : layout::Labels())
      for (int k = 0; k < row.repeat.count; ++k) {
        QLabel* l = MakeLabel(this, RowName(row, k), RowRect(row, k), MakeFont(row.font));
        l->setText(QString::fromUtf8(row.caption ? row.caption : ""));
        l->setAlignment((row.style & kCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        SetColours(l, Resolve(row.back, theme::kButtonFace), Resolve(row.fore, theme::kButtonText),
                   !(row.style & kTransparent));
        if (row.style & kBorder) l->setFrameStyle(QFrame::Box | QFrame::Plain);
        if (row.style & kHidden) l->hide();
      }
  }

  // In the game's stacking order, bottom first.
  void BuildLayout() {
    for (const ShapeRow& row : layout::Hatches()) Shape(row);
    Pictures(layout::Pictures());
    for (const ShapeRow& row : layout::Backings()) Shape(row);
    Pictures(layout::Icons());
    Labels();
    Pictures(layout::TopPictures());
    // Labels() has already made these, so the cast holds as long as every LB_Misc member that
    // kShipSystems names is a layout label.
    for (const ShipSystem& sys : kShipSystems)
      static_cast<QLabel*>(Named(MemberName("LB_Misc", sys.label)))
          ->setText(QString::fromUtf8(sys.caption));
  }

  void BuildWindowedControls() {
    for (const ButtonRow& row : layout::Buttons()) {
      auto* b = new QPushButton(QString::fromUtf8(row.caption), this);
      b->setObjectName(QString::fromLatin1(row.name));
      b->setGeometry(TwipRect(row.left, row.top, row.width, row.height));
      b->setFont(MakeFont(row.font));
    }
    // The first option starts checked; both fill their background so the window picture does not
    // show through them.
    const QFont optionFont = MakeFont({"MS Sans Serif", 8.25, false});
    const char* optionCaptions[] = {"Конвой", "Повр. корабли"};
    const QRect optionRects[] = {TwipRect(9120, 9000, 1515, 375), TwipRect(9120, 9360, 1515, 315)};
    for (int i = 0; i < 2; ++i) {
      auto* o = new QRadioButton(QString::fromUtf8(optionCaptions[i]), this);
      o->setObjectName(MemberName("OP_Target", i));
      o->setGeometry(optionRects[i]);
      o->setFont(optionFont);
      o->setAutoFillBackground(true);
      o->setChecked(i == 0);
    }

    auto* crew = new QGroupBox(QStringLiteral("Команда"), this);
    crew->setObjectName("FR_Crew");
    crew->setGeometry(TwipRect(9180, 180, 5295, 1935));
    crew->setFont(MakeFont({"Verdana", 12, true}));
    // Slots count from 1 in table order, giving LBCrew(1), LBCrew(2) and on, the names the start
    // captions use; as children of the frame their rectangles are relative to it.
    int slot = 1;
    for (const CrewRow& row : layout::CrewLabels()) {
      QLabel* l = MakeLabel(crew, MemberName("LBCrew", slot++),
                            TwipRect(row.left, row.top, 975, 675), MakeFont(WindowFontDef()));
      l->setText(QString::fromUtf8(row.caption));
      l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      l->setFrameStyle(QFrame::Box | QFrame::Plain);
      SetColours(l, theme::kWindowBackground, theme::kWindowText, true);
    }

    const struct {
      const char* name;
      Qt::Orientation orientation;
      QRect rect;
    } bars[] = {{"VScroll1", Qt::Vertical, TwipRect(19260, 720, 255, 3915)},
                {"HScroll1", Qt::Horizontal, TwipRect(16260, 5520, 4215, 315)}};
    for (const auto& [name, orientation, r] : bars) {
      auto* bar = new QScrollBar(orientation, this);
      bar->setObjectName(name);
      bar->setGeometry(r);
      bar->setRange(1, 3);
      bar->setPageStep(1);
      bar->setValue(1);
    }

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Text1");
    text_->setGeometry(TwipRect(16200, 6060, 4695, 6195));
    text_->setReadOnly(true);
    text_->setUndoRedoEnabled(false);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setFont(MakeFont({"Courier New", 9, false}));
    text_->document()->setDocumentMargin(2);
    SetColour(text_, QPalette::Base, theme::kDesktop);
    SetColour(text_, QPalette::Text, theme::kWindowBackground);

    // The window is a plain QWidget, so the status bar is placed by hand along the bottom.
    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    status->setGeometry(TwipRect(0, 12270, 20850, 315));
    status->setFont(MakeFont({"Courier New", 9, false}));
    status->setSizeGripEnabled(false);
    const int widths[5] = {120, 360, 440, 240, 200};
    for (int i = 0; i < 5; ++i) {
      auto* l = new QLabel(status);
      l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      // Four panels keep fixed widths; the fifth has only a minimum and stretch factor 1, so it
      // takes the width left over.
      if (i < 4)
        l->setFixedWidth(widths[i]);
      else
        l->setMinimumWidth(widths[i]);
      status->addWidget(l, i < 4 ? 0 : 1);
      panels_[i] = l;
    }
  }

  // The game's load event adds these: four aiming labels under each tube,
  // and the other nine shell icons beside the first.
  void BuildRunTimeControls() {
    // These copy LB_Target(0)'s rectangle, font and palette, so BuildLayout must already have run.
    const QWidget* aim = Named("LB_Target(0)");
    // member runs on across tubes: tube 1 gets LB_Target(1) to (4), tube 2 (5) to (8), and tube 5
    // ends at (20).
    for (int t = 1, member = 1; t <= 5; ++t) {
      const QWidget* tube = Named(MemberName("IMG_Tube", t));
      for (int i = 0; i < 4; ++i) {
        QLabel* l =
            MakeLabel(this, MemberName("LB_Target", member++), aim->geometry(), aim->font());
        l->setText(QString::number(i + 1));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setPalette(aim->palette());
        l->setAutoFillBackground(true);
        const int w = l->width();
        // The row starts one label width left of the tube and steps w + 2; with w = 20 and the
        // tube at x = 100 the labels stand at 80, 102, 124 and 146, 3 pixels below the tube.
        l->move(tube->x() + i * (w + 2) - w, tube->y() + tube->height() + 3);
      }
    }
    const QWidget* shell = Named("IMG_GunAmmo(0)");
    for (int i = 1; i <= 9; ++i) {
      auto* p = new QLabel(this);
      p->setObjectName(MemberName("IMG_GunAmmo", i));
      // Icon i shifts right by i times the first icon's width plus 2, so the ten icons stand in a
      // row with 2-pixel gaps.
      p->setGeometry(shell->geometry().translated(i * (shell->width() + 2), 0));
      p->setScaledContents(true);
      p->setPixmap(PlainPicture(p->size()));
    }
  }

  // Filled once at the client size in the constructor; paintEvent draws it.
  QPixmap background_;
  QPlainTextEdit* text_ = nullptr;
  // Left to right, filled by BuildWindowedControls and written by ShowStart.
  QLabel* panels_[5] = {};
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  // The style changes only if the factory knows the name; otherwise the default stays.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
    QApplication::setStyle(style);
  QPalette pal;
  pal.setColor(QPalette::Window, theme::kButtonFace);
  pal.setColor(QPalette::Button, theme::kButtonFace);
  QApplication::setPalette(pal);
  QApplication::setFont(MakeFont(WindowFontDef()));

  BareWindow window;
  // The start state is applied before show, so the first painted frame already carries it.
  window.ShowStart();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.move(screen->availableGeometry().center() - window.rect().center());
  window.show();
  return app.exec();
}
