#include "shell/menu_table.h"

#include <algorithm>

#include "interaction/command_flow.h"
#include "interaction/menu_state.h"
#include "model/records.h"
#include "shell/report_command.h"
#include "shell/view_commands.h"

namespace zuzever {

namespace {

using namespace menus;

constexpr MenuStart kOn = MenuStart::kEnabled;
constexpr MenuStart kOff = MenuStart::kDisabled;
constexpr MenuStart kTick = MenuStart::kChecked;
constexpr MenuAction kNone = nullptr;
constexpr MenuAction kLater = NotAvailableYet;

// Placing points takes over the canvas from any command still waiting.
void AddFreePoints(App& app) {
  EndPendingCommand(app);
  StartFreePoint(app);
}

void LocusOn(App& app) { SetLocusSwitch(app, kTrue); }
void LocusOff(App& app) { SetLocusSwitch(app, kFalse); }

constexpr MenuItem kMenuTable[] = {
    {mnuFile, "ﾌｧｲﾙ", "", kOn, kNone},
    {"mnuNew", "新規作成", mnuFile, kOn, kLater},
    {"mnuLoad", "例の読み込み", mnuFile, kOn, kLater},
    {"mnuSave", "保存", mnuFile, kOn, kLater},
    {"mnuExit", "終了", mnuFile, kOn, kLater},

    {mnuDeform, "変形", "", kOn, kNone},
    {"mnuDeform1Pt", "1点を動かす", mnuDeform, kOn, kLater},
    {"mnuDeformPts", "複数の点を動かす", mnuDeform, kOff, kLater},
    {"mnuVar", "変数の値を変える", mnuDeform, kOff, kNone},

    {mnuConstruction, "作図(継続)", "", kOn, kNone},
    {"mnuConstPoint", "点", mnuConstruction, kOn, kNone},
    {"mnuPcross", "交点", "mnuConstPoint", kOn, kNone},
    {"mnuPcrossLL", "2直線の交点", "mnuPcross", kOn, kLater},
    {"mnuPcrossLC", "直線と円", "mnuPcross", kOn, kLater},
    {"mnuPcrossCC", "2円", "mnuPcross", kOn, kLater},
    {"mnuPbunten", "分点", "mnuConstPoint", kOn, kNone},
    {"mnuPtoubun", "n等分", "mnuPbunten", kOn, kLater},
    {"mnuPnaibun", "内分・外分", "mnuPbunten", kOn, kLater},
    {"mnuPextension", "2点からの延長", "mnuPbunten", kOn, kLater},
    {"mnuPcenter", "5心など", "mnuConstPoint", kOn, kNone},
    {"mnuPgaishin", "外心", "mnuPcenter", kOn, kLater},
    {"mnuPnaishin", "内心", "mnuPcenter", kOn, kLater},
    {"mnuPsuishin", "垂心", "mnuPcenter", kOn, kLater},
    {"mnuPjushin", "重心", "mnuPcenter", kOn, kLater},
    {"mnuPboushin", "傍心(1つ)", "mnuPcenter", kOn, kLater},
    {"mnuP9ptcCenter", "九点円の中心", "mnuPcenter", kOn, kLater},
    {"mnuPtransform", "移動・変換", "mnuConstPoint", kOn, kNone},
    {"mnuProtate", "点の回転", "mnuPtransform", kOn, kLater},
    {"mnuPlinesym", "線対称移動", "mnuPtransform", kOn, kLater},
    {"mnuPPsym", "点対称移動", "mnuPtransform", kOn, kLater},
    {"mnuPinversion", "円に関する反転", "mnuPtransform", kOn, kLater},
    {"mnuPnew", "新しい点の追加", "mnuConstPoint", kOn, kNone},
    {"mnuPnewFreeP", "自由な新しい点", "mnuPnew", kOn, AddFreePoints},
    {"mnuPnewBounded", "図形上の新しい点", "mnuPnew", kOn, kNone},
    {"mnuPboundL", "直線上", "mnuPnewBounded", kOn, kNone},
    {"mnuPboundC", "円上", "mnuPnewBounded", kOn, kNone},
    {"mnuPextra", "その他", "mnuConstPoint", kOn, kNone},
    {"mnuPxy", "xy座標を与える", "mnuPextra", kOn, kLater},
    {"mnuConstLine", "直線", mnuConstruction, kOn, kNone},
    {"mnlL2P", "2点を結ぶ", "mnuConstLine", kOn, kLater},
    {"mnuLLP1", "直線に平行,1点を通る", "mnuConstLine", kOn, kLater},
    {"mnuLLP2", "直線に垂直,1点を通る", "mnuConstLine", kOn, kLater},
    {"mnuLperpendicular", "線分の垂直二等分線", "mnuConstLine", kOn, kLater},
    {"mnuLPCtangent", "1点を通る,円の接線", "mnuConstLine", kOn, kLater},
    {"mnuL2Ctangent1", "2円の共通外接線", "mnuConstLine", kOn, kLater},
    {"mnuL2Ctangent2", "2円の共通内接線", "mnuConstLine", kOn, kLater},
    {"mnuLPCpole", "点の円に関する極線", "mnuConstLine", kOn, kLater},
    {"mnuConst", "線分,多角形", mnuConstruction, kOn, kNone},
    {"mnuS2P", "2点を結ぶ線分", "mnuConst", kOn, kLater},
    {"mnuSPLperpendicular", "垂線の足(1点から直線へ)", "mnuConst", kOn, kLater},
    {"mnuSpolygon", "多角形", "mnuConst", kOn, kLater},
    {"mnuSRegularPolygon", "正多角形", "mnuConst", kOn, kLater},
    {"mnuCOnstHalfLine", "半直線", mnuConstruction, kOn, kNone},
    {"mnuH2P", "2点を結ぶ", "mnuCOnstHalfLine", kOn, kLater},
    {"mnuHbisector", "角の2等分線", "mnuCOnstHalfLine", kOn, kLater},
    {"mnuHNsector", "角のn等分", "mnuCOnstHalfLine", kOn, kLater},
    {"mnuConstCircle", "円", mnuConstruction, kOn, kNone},
    {"mnuCPN", "中心と半径", "mnuConstCircle", kOn, kLater},
    {"mnuC2P", "中心と1点", "mnuConstCircle", kOn, kLater},
    {"mnuCgaisetsu", "3点(外接円)", "mnuConstCircle", kOn, kLater},
    {"mnuCdiameter", "直径", "mnuConstCircle", kOn, kLater},
    {"mnuCnaisetsu", "内接円", "mnuConstCircle", kOn, kLater},
    {"mnuCbousetsu", "傍接円(1つ)", "mnuConstCircle", kOn, kLater},
    {"mnuC9pt", "九点円", "mnuConstCircle", kOn, kLater},
    {"mnuConstImaginary", "複素数", mnuConstruction, kOn, kNone},
    {"mnuCMPplus", "＋", "mnuConstImaginary", kOn, kLater},
    {"mnuCMPminus", "－", "mnuConstImaginary", kOn, kLater},
    {"mnuCMPmulti", "×", "mnuConstImaginary", kOn, kLater},
    {"mnuCMPdiv", "÷", "mnuConstImaginary", kOn, kLater},
    {"mnuCMPpower", "  ＾  （べき）", "mnuConstImaginary", kOn, kLater},
    {"mnuCMPinv", "逆数(1/Z)", "mnuConstImaginary", kOn, kLater},
    {"mnuCredo", "繰り返し(Redo)", mnuConstruction, kOn, kLater},
    {"mnuCundo", "最後抹消(undo)", mnuConstruction, kOn, kLater},

    {mnuMeasure, "測定", "", kOn, kNone},
    {"mnuMdis", "距離", mnuMeasure, kOn, kNone},
    {"mnuMdis2P", "2点", "mnuMdis", kOn, kLater},
    {"mnuMdisPL", "点と直線", "mnuMdis", kOn, kLater},
    {"mnuMdisPC", "点と円", "mnuMdis", kOn, kLater},
    {"mnuMdis2L", "2直線", "mnuMdis", kOn, kLater},
    {"mnuMdisLC", "直線と円", "mnuMdis", kOn, kLater},
    {"mnuMdis2C", "2円", "mnuMdis", kOn, kLater},
    {"mnuMangle", "角度", mnuMeasure, kOn, kNone},
    {"mnuMangle1", "3点(0 - 180)", "mnuMangle", kOn, kLater},
    {"mnuMangle2", "3点(0 - 360)", "mnuMangle", kOn, kLater},
    {"mnuMangle3", "3点(-180 - 180)", "mnuMangle", kOn, kLater},
    {"mnuMangle2L", "2直線 (0 - 90)", "mnuMangle", kOn, kLater},
    {"mnuMarea", "面積", mnuMeasure, kOn, kNone},
    {"mnuMarea3P1", "3角形", "mnuMarea", kOn, kLater},
    {"mnuMarea3P2", "3角形(+/-)", "mnuMarea", kOn, kLater},
    {"mnuMlength", "長さ", mnuMeasure, kOn, kNone},
    {"mnuMlengthCenshu", "円周", "mnuMlength", kOn, kLater},
    {"mnuMlengthCradius", "円の半径", "mnuMlength", kOn, kLater},
    {"mnuMcalc", "数式", mnuMeasure, kOff, kNone},
    {"mnuMfunc", "関数", mnuMeasure, kOn, kNone},
    {"mnuMFsin", "SIN", "mnuMfunc", kOn, kLater},
    {"mnuMFcos", "COS", "mnuMfunc", kOn, kLater},
    {"mnuMFtan", "TAN", "mnuMfunc", kOn, kLater},
    {"mnuMredo", "繰り返し(Redo)", mnuMeasure, kOn, kLater},
    {"mnuMundo", "最後抹消(Undo)", mnuMeasure, kOn, kLater},

    {mnuZom, "ｽﾞｰﾑ", "", kOn, kNone},
    {"mnuZoomDefault", "標準に戻す", mnuZom, kOn, ZoomDefault},
    {"mnuZoomIn", "* 2", mnuZom, kOn, ZoomIn},
    {"mnuZoomOut", "/ 2", mnuZom, kOn, ZoomOut},

    {mnuLocus, "軌跡", "", kOn, kNone},
    {mnuLocusOn, "On", mnuLocus, kOn, LocusOn},
    {mnuLocusOff, "Off", mnuLocus, kTick, LocusOff},
    {"mnuLocusReset", "消去", mnuLocus, kOn, ClearLocus},
    {"mnuLocusSet", "設定", mnuLocus, kOff, kNone},
    {"mnuLocusSetP", "点", "mnuLocusSet", kOn, kNone},
    {"mnuLocusSetL", "直線", "mnuLocusSet", kOn, kNone},
    {"mnuLocusSetC", "円", "mnuLocusSet", kOn, kNone},
    {"mnuLocusSetN", "変数", "mnuLocusSet", kOn, kNone},

    {mnuOption, "ｵﾌﾟｼｮﾝ", "", kOn, kNone},
    {mnuOchrDisp, "文字表示", mnuOption, kTick, ToggleCharDisplay},
    {mnuOAxis, "座標軸の表示", mnuOption, kOn, ToggleAxis},
    {"mnuWidth", "線の幅", mnuOption, kOn, kLater},
    {"mnuFont", "字の大きさ", mnuOption, kOn, kLater},
    {"mnuKeta", "測定値の桁数", mnuOption, kOn, kLater},

    {"mnuEdit", "編集", "", kOn, kNone},
    {"mnuEditFigDataView", "作図データの分析", "mnuEdit", kOn, ShowFigureReport},

    {mnuHelp, "ﾍﾙﾌﾟ", "", kOn, kNone},
    {"mnuVersion", "ﾊﾞｰｼﾞｮﾝ", mnuHelp, kOn, kLater},
};

}  // namespace

void NotAvailableYet(App&) {}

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
