// The main window of a game it is handed: builds the stored layout, shows the
// state (ShowAll) and forwards every click to the rules.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "control_array.h"
#include "game.h"
#include "game_window.h"

class ClickLabel;
class CommandButton;
class FilledShape;
class FrameBox;
class JournalWindow;
class PictureBox;
class PictureStrip;
class StatusBar;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;
class QTimer;

class Form1 : public QWidget, public GameWindow {
  Q_OBJECT

 public:
  // The window attaches itself to the game for as long as it lives.
  explicit Form1(Game& game);
  ~Form1() override;

  // The load event: switches Timer1 off, creates the run-time controls and
  // runs the start-up of the rules. Throws StartupError when the ship list
  // cannot be used; the window must then not be shown.
  void FormLoad();
  // Centres the window on its screen and shows it.
  void ShowCentred();
  // The box that tells why the start-up could not go on.
  void ShowStartupError(const std::string& text);

  // What the rules call.
  void ShowAll() override;
  void DebugTxt(const std::string& mess) override;
  void ShowSeaPicture() override;
  void SetMessageText(const std::string& text) override;
  void WhitenTubeTargets() override;
  void ClearSlotDisplay(int slot) override;
  void MessageBox(const std::string& text, const std::string& title) override;

  // The window's own handlers.
  void CMD_Log_Click();
  void img_Tube_Click(int Index);
  void LB_Target_Click(int Index);
  void LBManevr_Click(int Index);
  void IMG_Ship_Click(int Index);
  void HScroll1_Change();
  void VScroll1_Change();
  void Timer1_Timer();
  void Timer2_Timer();
  void ShowStatusMisc(bool Ok, bool Nofixed, int Index);
  bool bFileExists(const std::string& sFile) const;

  // When set, message boxes (the start-up error's too) are handed to it
  // instead of blocking.
  std::function<void(const std::string& text, const std::string& title)> messageBoxHook;

  // For tests: what the window holds besides its controls.
  const std::string& MessageText() const { return turnLog_; }
  JournalWindow* Journal() const;
  float DeepTarget() const { return deepTarget_; }
  float DeepTop() const { return deepTop_; }
  bool Timer1On() const;
  const std::string& PicturePath() const { return picturePath_; }
  const QPixmap& Background() const { return background_; }
  bool CareerEnded() const { return careerEnded_; }
  // Refreshes run, and the deepest nesting of one inside another, since the
  // last reset.
  int Refreshes() const { return refreshes_; }
  int DeepestRefresh() const { return deepestRefresh_; }
  void ResetRefreshCount() { refreshes_ = deepestRefresh_ = 0; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Closing the main window ends the program; the journal goes with it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  void BuildWindowedControls();
  void BindHandlers();
  // Runs a rules handler; the end of a career closes both windows and quits.
  void Guarded(const std::function<void()>& handler);
  void EndCareer();
  void ShowText1();
  void ShowNewestLine();
  void CreateTubeTargetLabels();
  void CreateShellIcons();
  void ApplyLabelRule(ClickLabel* label, bool ok, bool nofixed, bool& pending, int& phase);

  // ShowAll's parts, in the order it runs them.
  void ShowStatusBar();
  void ShowGauges();
  void ShowEncounter();
  void ShowBarsAndArms();
  void ShowPatrolTrack();
  void ShowTubesAndReserves();
  void ShowTargets();
  void ShowCaptainAndCrew();
  void ShowSystemLabels();
  void EnableCommands();
  void ShowModifiers();
  // Write a caption or status panel the refresh built; an unchanged one is
  // neither converted nor written again.
  template <class Control>
  void Write(Control* control, const std::string& text);
  void WritePanel(int panel, const std::string& text);
  bool Unchanged(const void* control, int part, const QString& shown, const std::string& text);

  Game& g_;

  // Single controls.
  FilledShape* Shape1 = nullptr;
  FilledShape* Shape2 = nullptr;
  PictureBox* IMG_Ship1 = nullptr;
  PictureBox* IMG_Ship2 = nullptr;
  PictureBox* Shape3 = nullptr;
  PictureBox* IMG_Deep = nullptr;
  PictureBox* IMG_Day = nullptr;
  PictureBox* IMG_TorA = nullptr;
  ClickLabel* LB_Water = nullptr;
  ClickLabel* LB_Hull = nullptr;
  ClickLabel* LB_GunMode = nullptr;
  ClickLabel* LB_Under = nullptr;
  ClickLabel* LB_Dist = nullptr;
  ClickLabel* LB_Escort = nullptr;
  ClickLabel* LB_Detect = nullptr;
  ClickLabel* LB_Stage = nullptr;
  ClickLabel* LB_Mzk = nullptr;
  FrameBox* FR_Crew = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QPlainTextEdit* Text1 = nullptr;
  StatusBar* StatusBar1 = nullptr;
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  std::array<QRadioButton*, 2> OP_Target{};
  // By name; found without building a string, as the refresh asks often.
  std::map<std::string, CommandButton*, std::less<>> commands_;
  CommandButton* Cmd(const char* name) const;

  // Control arrays.
  ControlArray<ClickLabel> LB_Misc{"LB_Misc"};
  ControlArray<ClickLabel> LB_Engine{"LB_Engine"};
  ControlArray<ClickLabel> LB_Ship{"LB_Ship"};
  ControlArray<ClickLabel> LB_ShipHull{"LB_ShipHull"};
  ControlArray<ClickLabel> Label2{"Label2"};
  ControlArray<ClickLabel> LBManevr{"LBManevr"};
  ControlArray<ClickLabel> LB_Target{"LB_Target"};
  ControlArray<ClickLabel> LB_Patrol{"LB_Patrol"};
  ControlArray<ClickLabel> LBCrew{"LBCrew"};
  ControlArray<PictureBox> IMG_Ship{"IMG_Ship"};
  ControlArray<PictureBox> IMG_Tube{"IMG_Tube"};
  ControlArray<PictureBox> IMG_TorPG{"IMG_TorPG"};
  ControlArray<PictureBox> IMG_TorEL{"IMG_TorEL"};
  ControlArray<PictureBox> IMG_GunAmmo{"IMG_GunAmmo"};

  std::unique_ptr<PictureStrip> PC_Ships;
  std::unique_ptr<PictureStrip> PC_DayNight;
  std::unique_ptr<PictureStrip> PC_Tor;

  QPointer<JournalWindow> journal_;
  std::string turnLog_;
  // The blink phase of each system label (by LB_Misc index) and engine
  // label: 0 never out of order, else 1 or 2.
  std::array<int, kMiscCount> miscPhase_{};
  std::array<int, 5> enginePhase_{};
  float deepTop_ = 0;     // the depth marker's top, pixels
  float deepTarget_ = 1;  // where it is to come to rest
  std::string picturePath_;
  QPixmap background_;
  bool careerEnded_ = false;
  int refreshes_ = 0;
  int refreshDepth_ = 0;
  int deepestRefresh_ = 0;
  // What the refresh last wrote into each caption, by control and part: the
  // text it built, and the caption as the control then held it. A caption
  // that anything else has since replaced no longer shares that data.
  struct Written {
    std::string text;
    QString shown;
  };
  std::map<std::pair<const void*, int>, Written> written_;
};
