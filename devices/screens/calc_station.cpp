#include "devices/screens/calc_station.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <initializer_list>

namespace kx {

namespace {

constexpr int Twips_Per_Pixel = 15;
constexpr int Schematic_Width = 12315, Schematic_Height = 5715;

std::vector<std::pair<std::string, int>> Run_Styles() {
  return {{"1", 1}, {"2 - Style 1", 2}, {"2 - Style 2", 3}, {"2 - Style 3", 4}, {"2 - Style 4", 5}};
}

std::vector<std::pair<std::string, int>> Configurations() {
  return {{"Regulator Only", 0},           {"Upstream Passive Monitor", 1}, {"Upstream Working Monitor", 2},
          {"Downstream Passive Monitor", 3}, {"Regulator & Relief Valve", 4}, {"Relief Valve Only", 5}};
}

Screen_Spec Station_Spec() {
  using namespace stc;
  Screen_Spec s = Catalogue_Spec("CalcStation");
  s.input_decimals_max = 6;
  s.result_decimals_max = 106;
  s.frames = {{Station_Frame, "Station Information..."}};
  auto list = [](int index, const char* caption, int lbl, std::vector<std::pair<std::string, int>> entries) {
    return List_Spec{.index = index,
                     .caption = caption,
                     .lbl = lbl,
                     .entries = std::move(entries),
                     .default_entry = -1,
                     .frame = Station_Frame,
                     .tooltip = "Select One From The List",
                     .kept_by_clear = true};
  };
  s.lists = {list(Stages, "Stages:", Stages_Label, {{"1", 1}, {"2", 2}}),
             list(Stage1_Runs_List, "Runs - Stage 1:", Stage1_Runs_Label, Run_Styles()),
             list(Stage2_Runs_List, "Runs - Stage 2:", Stage2_Runs_Label, Run_Styles()),
             list(Config_1_1, "Configuration - Stage 1, Run 1:", Config_1_1_Label, Configurations()),
             list(Config_1_2, "Stage 1, Run 2:", Config_1_2_Label, Configurations()),
             list(Config_2_1, "Stage 2, Run 1:", Config_2_1_Label, Configurations()),
             list(Config_2_2, "Stage 2, Run 2:", Config_2_2_Label, Configurations()),
             list(Operating_Mode, "Operating Mode:", Mode_Label, {})};
  s.commands = {{7, Command::Cancel}, {4, Command::Close}};
  using K = File_Line::Kind;
  for (int i = Stages; i <= Operating_Mode; ++i)
    s.file_lines.push_back({.kind = K::List_Code, .role = Role::LST, .index = i, .no_code = -1});
  s.gas_record = true;
  s.base_cond_screen = true;
  s.last_inputs_reported = true;
  s.share_part = Share_Part::Passive;
  s.sample = {"Two Stages Of Two Runs Joined By Headers",
              {{{Role::LST, Stages}, "2"},
               {{Role::LST, Stage1_Runs_List}, "2 - Style 4"},
               {{Role::LST, Stage2_Runs_List}, "2 - Style 4"},
               {{Role::LST, Config_1_1}, "Upstream Working Monitor"},
               {{Role::LST, Config_1_2}, "Regulator Only"},
               {{Role::LST, Config_2_1}, "Regulator & Relief Valve"},
               {{Role::LST, Config_2_2}, "Relief Valve Only"}}};
  s.help = {"A schematic of a gas pressure-regulating station: one or two pressure-reduction stages, one or two runs "
            "in each stage in one of four piping styles, and for every run one of six device configurations. Every "
            "choice redraws the pipes, regulators, relief valves, vent stacks and sensing lines at once.",
            {"Calculation Method - None: the screen lays the station out and keeps the choices."}};
  return s;
}

void Set_Shown(std::initializer_list<QWidget*> widgets, bool shown) {
  for (QWidget* w : widgets)
    if (w) w->setVisible(shown);
}

int Code_Of(const QComboBox* list) { return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1; }

}  // namespace

Station_Calculator_Schematic::Station_Calculator_Schematic(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Schematic"));
  setMinimumSize(sizeHint());
}

QSize Station_Calculator_Schematic::sizeHint() const {
  return {Schematic_Width / Twips_Per_Pixel, Schematic_Height / Twips_Per_Pixel};
}

void Station_Calculator_Schematic::Show(std::vector<int> pipes, std::vector<Station_Symbol> symbols) {
  pipes_ = std::move(pipes);
  symbols_ = std::move(symbols);
  update();
}

void Station_Calculator_Schematic::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  auto px = [](int twips) { return twips / Twips_Per_Pixel; };
  auto line = [&](const Twip_Line& l) { p.drawLine(px(l.x1), px(l.y1), px(l.x2), px(l.y2)); };
  p.setPen(QPen(QColor(0, 128, 0), 3));
  for (int pipe : pipes_) line(Pipe_Line(pipe));
  constexpr int Symbol = 480 / Twips_Per_Pixel;
  for (const Station_Symbol& s : symbols_) {
    const Twip_Line at = Symbol_Place(s);
    switch (s.part) {
      case Station_Part::Stack:
        p.setPen(QPen(Qt::red, 3));
        line(at);
        break;
      case Station_Part::Rv_Con:
      case Station_Part::Up_Con:
        p.setPen(QPen(Qt::black, 1));
        line(at);
        break;
      case Station_Part::Up_Reg:
      case Station_Part::Dn_Reg: {
        // A regulator: a bow-tie valve body under its diaphragm.
        const int x = px(at.x1), y = px(at.y1);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(192, 192, 192));
        const QPoint body[] = {{x, y + 12}, {x + Symbol, y + Symbol - 4}, {x + Symbol, y + 12}, {x, y + Symbol - 4}};
        p.drawPolygon(body, 4);
        p.drawChord(x + 6, y, Symbol - 12, 16, 0, 180 * 16);
        p.setBrush(Qt::NoBrush);
        break;
      }
      case Station_Part::Dn_Rv: {
        // A relief valve: a triangle with its spring bonnet.
        const int x = px(at.x1), y = px(at.y1);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 220, 160));
        const QPoint body[] = {{x + 4, y + Symbol}, {x + Symbol - 4, y + Symbol}, {x + Symbol / 2, y + 12}};
        p.drawPolygon(body, 3);
        p.drawRect(x + Symbol / 2 - 4, y, 8, 12);
        p.setBrush(Qt::NoBrush);
        break;
      }
    }
  }
}

CalcStation::CalcStation() : Calc_Screen(Station_Spec()) {}

// Built before the last inputs are read, so that their picks set the rows shown.
void CalcStation::Build_Own() {
  using namespace stc;
  schematic_ = new Station_Calculator_Schematic(this);
  if (QVBoxLayout* body = Body_Layout()) body->addWidget(schematic_);
  Set_Shown({LBL(Config_2_1_Label), LST(Config_2_1), LBL(Config_2_2_Label), LST(Config_2_2)}, false);
  for (int i = Stages; i <= Config_2_2; ++i)
    if (QComboBox* list = LST(i)) connect(list, &QComboBox::currentIndexChanged, this, Guarded([this, i] { List_Click(i); }));
}

// The drawing waits for the end of loading: the choices read are all in place by then.
void CalcStation::Set_Up() {
  const bool loading = Is_Loading;
  Is_Loading = false;
  Set_Runs();
  Set_Devices();
  Is_Loading = loading;
}

void CalcStation::List_Click(int index) {
  using namespace stc;
  const int code = Code_Of(LST(index));
  switch (index) {
    case Stages:
      Stage_Count = code;
      Set_Shown({LBL(Stage2_Runs_Label), LST(Stage2_Runs_List), LBL(Config_2_1_Label), LST(Config_2_1),
                 LBL(Config_2_2_Label), LST(Config_2_2)},
                code == 2);
      break;
    case Stage1_Runs_List:
      Stage1_Runs = code;
      Set_Shown({LBL(Config_1_2_Label), LST(Config_1_2)}, code != 1);
      break;
    case Stage2_Runs_List:
      // With one stage the stage-2 runs keep what they were until picked again with two.
      if (Stage_Count != 1) {
        Stage2_Runs = code;
        Set_Shown({LBL(Config_2_2_Label), LST(Config_2_2)}, code != 1);
      }
      break;
    default:
      Set_Devices();
      return;
  }
  Set_Runs();
  Set_Devices();
}

void CalcStation::Set_Runs() {
  if (Is_Loading || !schematic_) return;
  schematic_->Show(Station_Pipes(Stage_Count, Stage1_Runs, Stage2_Runs), schematic_->Symbols());
}

void CalcStation::Set_Devices() {
  using namespace stc;
  if (Is_Loading || !schematic_) return;
  int configs[4];
  bool shown[4];
  for (int run = 0; run < 4; ++run) {
    configs[run] = Code_Of(LST(Config_1_1 + run));
    shown[run] = LST(Config_1_1 + run) && !LST(Config_1_1 + run)->isHidden();
  }
  schematic_->Show(schematic_->Pipes(), Station_Devices(configs, shown));
}

// Nothing to calculate: the schematic already follows every choice.
void CalcStation::Run_Calculation(bool) {
  Set_Runs();
  Set_Devices();
  Results_Done();
}

QWidget* Create_CalcStation() { return Create_Screen<CalcStation>(); }

}  // namespace kx
