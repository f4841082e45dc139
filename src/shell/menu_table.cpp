#include "shell/menu_table.h"

#include <algorithm>

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/dragging.h"
#include "interaction/locus_setting.h"
#include "interaction/menu_state.h"
#include "model/records.h"
#include "shell/about_box.h"
#include "shell/file_commands.h"
#include "shell/formula_command.h"
#include "shell/new_figure.h"
#include "shell/option_dialogs.h"
#include "shell/picture_commands.h"
#include "shell/report_command.h"
#include "shell/unsaved_changes.h"
#include "shell/view_commands.h"

namespace zuzever {

namespace {

using namespace menus;

constexpr MenuStart kOn = MenuStart::kEnabled;
constexpr MenuStart kOff = MenuStart::kDisabled;
constexpr MenuStart kTick = MenuStart::kChecked;
constexpr MenuAction kNone = nullptr;

// Placing points takes over the canvas from any command still waiting.
void AddFreePoints(App& app) {
  EndPendingCommand(app);
  StartFreePoint(app);
}

void LocusOn(App& app) { SetLocusSwitch(app, kTrue); }
void MakeSegment(App& app) { app.command.slot_types.SlotOutType[1] = kSegment; }
void MakeRay(App& app) { app.command.slot_types.SlotOutType[1] = kRay; }
void LocusOff(App& app) { SetLocusSwitch(app, kFalse); }
// The "PBND" entry asks for a line; this item asks for a circle instead.
void PointOnCircle(App& app) { StartBoundPoint(app, kCircleKind); }
void SetPointLocus(App& app) { StartLocusSetting(app, kPointKind); }
void SetLineLocus(App& app) { StartLocusSetting(app, kLineKind); }
void SetCircleLocus(App& app) { StartLocusSetting(app, kCircleKind); }

constexpr MenuItem kMenuTable[] = {
    {mnuFile, "ﾌｧｲﾙ", "", kOn, kNone},
    {"mnuNew", "新規作成", mnuFile, kOn, NewFigure, {}, "Ctrl+N"},
    {"mnuLoad", "例の読み込み", mnuFile, kOn, LoadCommand, {}, "Ctrl+O"},
    {"mnuSave", "保存", mnuFile, kOn, SaveCommand, {}, "Ctrl+S"},
    {"mnuExport", "画像として書き出す...", mnuFile, kOn, ExportPicture, {}, "Ctrl+E"},
    {"mnuPrint", "印刷...", mnuFile, kOn, PrintFigure, {}, "Ctrl+P"},
    {"mnuExit", "終了", mnuFile, kOn, ExitCommand, {}, "Ctrl+Q"},

    {mnuDeform, "変形", "", kOn, kNone},
    {"mnuDeform1Pt", "1点を動かす", mnuDeform, kOn, StartDrag},
    {"mnuDeformPts", "複数の点を動かす", mnuDeform, kOff, AskPointToMove},
    {"mnuVar", "変数の値を変える", mnuDeform, kOff, kNone},

    {mnuConstruction, "作図(継続)", "", kOn, kNone},
    {"mnuConstPoint", "点", mnuConstruction, kOn, kNone},
    {"mnuPcross", "交点", "mnuConstPoint", kOn, kNone},
    {"mnuPcrossLL", "2直線の交点", "mnuPcross", kOn, kNone, "PC1"},
    {"mnuPcrossLC", "直線と円", "mnuPcross", kOn, kNone, "PC2"},
    {"mnuPcrossCC", "2円", "mnuPcross", kOn, kNone, "PC3"},
    {"mnuPbunten", "分点", "mnuConstPoint", kOn, kNone},
    {"mnuPtoubun", "n等分", "mnuPbunten", kOn, kNone, "PNEQ"},
    {"mnuPnaibun", "内分・外分", "mnuPbunten", kOn, kNone, "PN"},
    {"mnuPextension", "2点からの延長", "mnuPbunten", kOn, kNone, "PEXT"},
    {"mnuPcenter", "5心など", "mnuConstPoint", kOn, kNone},
    {"mnuPgaishin", "外心", "mnuPcenter", kOn, kNone, "P1"},
    {"mnuPnaishin", "内心", "mnuPcenter", kOn, kNone, "P2"},
    {"mnuPsuishin", "垂心", "mnuPcenter", kOn, kNone, "P4"},
    {"mnuPjushin", "重心", "mnuPcenter", kOn, kNone, "P3"},
    {"mnuPboushin", "傍心(1つ)", "mnuPcenter", kOn, kNone, "P5"},
    {"mnuP9ptcCenter", "九点円の中心", "mnuPcenter", kOn, kNone, "P6"},
    {"mnuPtransform", "移動・変換", "mnuConstPoint", kOn, kNone},
    {"mnuProtate", "点の回転", "mnuPtransform", kOn, kNone, "PT1"},
    {"mnuPlinesym", "線対称移動", "mnuPtransform", kOn, kNone, "PT2"},
    {"mnuPPsym", "点対称移動", "mnuPtransform", kOn, kNone, "PT3"},
    {"mnuPinversion", "円に関する反転", "mnuPtransform", kOn, kNone, "PT4"},
    {"mnuPnew", "新しい点の追加", "mnuConstPoint", kOn, kNone},
    {"mnuPnewFreeP", "自由な新しい点", "mnuPnew", kOn, AddFreePoints},
    {"mnuPnewBounded", "図形上の新しい点", "mnuPnew", kOn, kNone},
    {"mnuPboundL", "直線上", "mnuPnewBounded", kOn, kNone, "PBND"},
    {"mnuPboundC", "円上", "mnuPnewBounded", kOn, PointOnCircle},
    {"mnuPextra", "その他", "mnuConstPoint", kOn, kNone},
    {"mnuPxy", "xy座標を与える", "mnuPextra", kOn, kNone, "PXY"},
    {"mnuConstLine", "直線", mnuConstruction, kOn, kNone},
    {"mnlL2P", "2点を結ぶ", "mnuConstLine", kOn, kNone, "L1"},
    {"mnuLLP1", "直線に平行,1点を通る", "mnuConstLine", kOn, kNone, "L2"},
    {"mnuLLP2", "直線に垂直,1点を通る", "mnuConstLine", kOn, kNone, "L3"},
    {"mnuLperpendicular", "線分の垂直二等分線", "mnuConstLine", kOn, kNone, "L4"},
    {"mnuLPCtangent", "1点を通る,円の接線", "mnuConstLine", kOn, kNone, "L5"},
    {"mnuL2Ctangent1", "2円の共通外接線", "mnuConstLine", kOn, kNone, "L6"},
    {"mnuL2Ctangent2", "2円の共通内接線", "mnuConstLine", kOn, kNone, "L7"},
    {"mnuLPCpole", "点の円に関する極線", "mnuConstLine", kOn, kNone, "L8"},
    {"mnuConst", "線分,多角形", mnuConstruction, kOn, kNone},
    {"mnuS2P", "2点を結ぶ線分", "mnuConst", kOn, MakeSegment, "L1"},
    {"mnuSPLperpendicular", "垂線の足(1点から直線へ)", "mnuConst", kOn, kNone, "L3"},
    {"mnuSpolygon", "多角形", "mnuConst", kOn, kNone, "LPGN"},
    {"mnuSRegularPolygon", "正多角形", "mnuConst", kOn, kNone, "LRGN"},
    {"mnuCOnstHalfLine", "半直線", mnuConstruction, kOn, kNone},
    {"mnuH2P", "2点を結ぶ", "mnuCOnstHalfLine", kOn, MakeRay, "L1"},
    {"mnuHbisector", "角の2等分線", "mnuCOnstHalfLine", kOn, kNone, "LH1"},
    {"mnuHNsector", "角のn等分", "mnuCOnstHalfLine", kOn, kNone, "LH2+"},
    {"mnuConstCircle", "円", mnuConstruction, kOn, kNone},
    {"mnuCPN", "中心と半径", "mnuConstCircle", kOn, kNone, "C1"},
    {"mnuC2P", "中心と1点", "mnuConstCircle", kOn, kNone, "C2"},
    {"mnuCgaisetsu", "3点(外接円)", "mnuConstCircle", kOn, kNone, "C3"},
    {"mnuCdiameter", "直径", "mnuConstCircle", kOn, kNone, "C4"},
    {"mnuCnaisetsu", "内接円", "mnuConstCircle", kOn, kNone, "C5"},
    {"mnuCbousetsu", "傍接円(1つ)", "mnuConstCircle", kOn, kNone, "C6"},
    {"mnuC9pt", "九点円", "mnuConstCircle", kOn, kNone, "C7"},
    {"mnuConstImaginary", "複素数", mnuConstruction, kOn, kNone},
    {"mnuCMPplus", "＋", "mnuConstImaginary", kOn, kNone, "PO+"},
    {"mnuCMPminus", "－", "mnuConstImaginary", kOn, kNone, "PO-"},
    {"mnuCMPmulti", "×", "mnuConstImaginary", kOn, kNone, "PO*"},
    {"mnuCMPdiv", "÷", "mnuConstImaginary", kOn, kNone, "PO/"},
    {"mnuCMPpower", "  ＾  （べき）", "mnuConstImaginary", kOn, kNone, "PO^"},
    {"mnuCMPinv", "逆数(1/Z)", "mnuConstImaginary", kOn, kNone, "PO-1"},
    {"mnuCredo", "繰り返し(Redo)", mnuConstruction, kOn, RepeatLastStep, {}, "Ctrl+Y"},
    {"mnuCundo", "最後抹消(undo)", mnuConstruction, kOn, UndoLastStep, {}, "Ctrl+Z"},

    {mnuMeasure, "測定", "", kOn, kNone},
    {"mnuMdis", "距離", mnuMeasure, kOn, kNone},
    {"mnuMdis2P", "2点", "mnuMdis", kOn, kNone, "ND2P"},
    {"mnuMdisPL", "点と直線", "mnuMdis", kOn, kNone, "NDPL"},
    {"mnuMdisPC", "点と円", "mnuMdis", kOn, kNone, "NDPC"},
    {"mnuMdis2L", "2直線", "mnuMdis", kOn, kNone, "ND2L"},
    {"mnuMdisLC", "直線と円", "mnuMdis", kOn, kNone, "NDLC"},
    {"mnuMdis2C", "2円", "mnuMdis", kOn, kNone, "ND2C"},
    {"mnuMangle", "角度", mnuMeasure, kOn, kNone},
    {"mnuMangle1", "3点(0 - 180)", "mnuMangle", kOn, kNone, "NA3P"},
    {"mnuMangle2", "3点(0 - 360)", "mnuMangle", kOn, kNone, "NA3*"},
    {"mnuMangle3", "3点(-180 - 180)", "mnuMangle", kOn, kNone, "NA3+"},
    {"mnuMangle2L", "2直線 (0 - 90)", "mnuMangle", kOn, kNone, "NA2L"},
    {"mnuMarea", "面積", mnuMeasure, kOn, kNone},
    {"mnuMarea3P1", "3角形", "mnuMarea", kOn, kNone, "NAR3"},
    {"mnuMarea3P2", "3角形(+/-)", "mnuMarea", kOn, kNone, "NAR+"},
    {"mnuMlength", "長さ", mnuMeasure, kOn, kNone},
    {"mnuMlengthCenshu", "円周", "mnuMlength", kOn, kNone, "NLC"},
    {"mnuMlengthCradius", "円の半径", "mnuMlength", kOn, kNone, "NRC"},
    {"mnuMcalc", "数式", mnuMeasure, kOn, AddFormulaNumber},
    {"mnuMfunc", "関数", mnuMeasure, kOn, kNone},
    {"mnuMFsin", "SIN", "mnuMfunc", kOn, kNone, "NSIN"},
    {"mnuMFcos", "COS", "mnuMfunc", kOn, kNone, "NCOS"},
    {"mnuMFtan", "TAN", "mnuMfunc", kOn, kNone, "NTAN"},
    {"mnuMredo", "繰り返し(Redo)", mnuMeasure, kOn, RepeatLastStep},
    {"mnuMundo", "最後抹消(Undo)", mnuMeasure, kOn, UndoLastStep},

    {mnuZom, "ｽﾞｰﾑ", "", kOn, kNone},
    {"mnuZoomDefault", "標準に戻す", mnuZom, kOn, ZoomDefault},
    {"mnuZoomIn", "* 2", mnuZom, kOn, ZoomIn},
    {"mnuZoomOut", "/ 2", mnuZom, kOn, ZoomOut},

    {mnuLocus, "軌跡", "", kOn, kNone},
    {mnuLocusOn, "On", mnuLocus, kOn, LocusOn},
    {mnuLocusOff, "Off", mnuLocus, kTick, LocusOff},
    {"mnuLocusReset", "消去", mnuLocus, kOn, ClearLocus},
    {"mnuLocusSet", "設定", mnuLocus, kOn, kNone},
    {"mnuLocusSetP", "点", "mnuLocusSet", kOn, SetPointLocus},
    {"mnuLocusSetL", "直線", "mnuLocusSet", kOn, SetLineLocus},
    {"mnuLocusSetC", "円", "mnuLocusSet", kOn, SetCircleLocus},
    // Numbers have no locus colour in the file.
    {"mnuLocusSetN", "変数", "mnuLocusSet", kOff, kNone},

    {mnuOption, "ｵﾌﾟｼｮﾝ", "", kOn, kNone},
    {mnuOchrDisp, "文字表示", mnuOption, kTick, ToggleCharDisplay},
    {mnuOAxis, "座標軸の表示", mnuOption, kOn, ToggleAxis},
    {mnuOPointSize, "点を大きく表示", mnuOption, kOn, ToggleLargePoints},
    {"mnuWidth", "線の幅", mnuOption, kOn, AskPenWidth},
    {"mnuFont", "字の大きさ", mnuOption, kOn, AskFontSize},
    {"mnuKeta", "測定値の桁数", mnuOption, kOn, AskDigits},

    {"mnuEdit", "編集", "", kOn, kNone},
    {"mnuEditFigDataView", "作図データの分析", "mnuEdit", kOn, ShowFigureReport},
    {"mnuCopy", "図をコピー", "mnuEdit", kOn, CopyFigure, {}, "Ctrl+C"},

    {mnuHelp, "ﾍﾙﾌﾟ", "", kOn, kNone},
    {"mnuVersion", "ﾊﾞｰｼﾞｮﾝ", mnuHelp, kOn, ShowAbout},
};

}  // namespace

std::span<const MenuItem> MenuTable() { return kMenuTable; }

const MenuItem* FindMenuItem(std::string_view name) {
  const auto found = std::ranges::find(kMenuTable, name, &MenuItem::name);
  return found == std::end(kMenuTable) ? nullptr : &*found;
}

int MenuDepth(const MenuItem& item) {
  int depth = 0;
  for (const MenuItem* parent = FindMenuItem(item.parent); parent != nullptr;
       parent = FindMenuItem(parent->parent)) {
    ++depth;
  }
  return depth;
}

}  // namespace zuzever
