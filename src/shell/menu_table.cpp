/*
 * Holds the menu items as one constant table and looks them up by control name. Each row names its
 * parent, so the menu tree, the enabled check of a choice and an item's depth all come from
 * following those names with FindMenuItem. Choosing an item can start a command by its code, run
 * an action function, or both; items that only hold submenus carry neither. Actions are plain
 * functions of App, so per-kind and per-corner variants are stamped out from templates.
 */
#include "shell/menu_table.h"

#include <algorithm>

#include "interaction/app.h"
#include "interaction/command_flow.h"
#include "interaction/dragging.h"
#include "interaction/history.h"
#include "interaction/locus_setting.h"
#include "interaction/menu_state.h"
#include "interaction/object_edit.h"
#include "model/interface_text.h"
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

// kOn and kOff give a plain item its first enabled state; mnuDeformPts, mnuVar, mnuLocusSetN and
// the undo and redo items are the ones that start disabled.
constexpr MenuStart kOn = MenuStart::kEnabled;
constexpr MenuStart kOff = MenuStart::kDisabled;
// kTick and kUntick make an item an on/off item, as IsOnOffItem tells, and give its first check
// mark; in the locus On/Off pair and in the four number corners exactly one starts ticked.
constexpr MenuStart kTick = MenuStart::kChecked;
constexpr MenuStart kUntick = MenuStart::kUnchecked;
// An item with this action and an empty code does nothing when chosen, yet ChooseMenuItem still
// reports kDone for it once its chain is enabled.
constexpr MenuAction kNone = nullptr;

// On and Off are separate items, and each sets the switch to one fixed value rather than flipping
// it.
void LocusOn(App& app) { SetLocusSwitch(app, kTrue); }
// Runs after L1 has been started for mnuS2P and sets output slot 1 to kSegment, so the same L1
// code as mnlL2P yields a segment; MakeRay does the same with kRay for mnuH2P.
void MakeSegment(App& app) { app.command.slot_types.SlotOutType[1] = kSegment; }
void MakeRay(App& app) { app.command.slot_types.SlotOutType[1] = kRay; }
void LocusOff(App& app) { SetLocusSwitch(app, kFalse); }
// The "PBND" entry asks for a line; this item asks for a circle instead.
void PointOnCircle(App& app) { StartBoundPoint(app, kCircleKind); }
// One function per kind, because an action receives only the App; mnuLocusSetN, for numbers, has
// no action and starts disabled.
void SetPointLocus(App& app) { StartLocusSetting(app, kPointKind); }
void SetLineLocus(App& app) { StartLocusSetting(app, kLineKind); }
void SetCircleLocus(App& app) { StartLocusSetting(app, kCircleKind); }

// Each instantiation is a separate function taking only App&, which lets it fit a MenuAction
// pointer with the edit and kind fixed at compile time. Fifteen pointers are made from it below,
// one for each of five edits on points, lines and circles; the number items use DeleteNumber and
// RenameNumber instead.
template <ObjectEdit edit, Int16 kind>
void EditObject(App& app) {
  StartObjectEdit(app, edit, kind);
}
constexpr MenuAction DeletePoint = EditObject<ObjectEdit::kDelete, kPointKind>;
constexpr MenuAction DeleteLine = EditObject<ObjectEdit::kDelete, kLineKind>;
constexpr MenuAction DeleteCircle = EditObject<ObjectEdit::kDelete, kCircleKind>;
constexpr MenuAction HidePoint = EditObject<ObjectEdit::kHide, kPointKind>;
constexpr MenuAction HideLine = EditObject<ObjectEdit::kHide, kLineKind>;
constexpr MenuAction HideCircle = EditObject<ObjectEdit::kHide, kCircleKind>;
constexpr MenuAction ShowPoint = EditObject<ObjectEdit::kShow, kPointKind>;
constexpr MenuAction ShowLine = EditObject<ObjectEdit::kShow, kLineKind>;
constexpr MenuAction ShowCircle = EditObject<ObjectEdit::kShow, kCircleKind>;
constexpr MenuAction RenamePoint = EditObject<ObjectEdit::kRename, kPointKind>;
constexpr MenuAction RenameLine = EditObject<ObjectEdit::kRename, kLineKind>;
constexpr MenuAction RenameCircle = EditObject<ObjectEdit::kRename, kCircleKind>;
constexpr MenuAction ColourPoint = EditObject<ObjectEdit::kColour, kPointKind>;
constexpr MenuAction ColourLine = EditObject<ObjectEdit::kColour, kLineKind>;
constexpr MenuAction ColourCircle = EditObject<ObjectEdit::kColour, kCircleKind>;

// Uses the same trick for the number list, giving one App-only function per NumberCorner for the
// four position items.
template <NumberCorner corner>
void NumberListTo(App& app) {
  PlaceNumberList(app, corner);
}

// Each row gives the control name, the caption marked for translation in the Menu context, the
// parent name (empty for a top-level menu), the start state and the action. Optional fields
// follow: a command code for StartCommand and a shortcut text, with {} leaving the code empty.
// Lookups scan the whole array, so a child need not follow its parent. A code may appear on
// several rows: L1 serves mnlL2P, mnuS2P and mnuH2P, which are told apart by their actions, and L3
// serves mnuLLP2 and mnuSPLperpendicular.
constexpr MenuItem kMenuTable[] = {
    {mnuFile, TEXT_NOOP("Menu", "ﾌｧｲﾙ(&F)"), "", kOn, kNone},
    {"mnuNew", TEXT_NOOP("Menu", "新規作成"), mnuFile, kOn, NewFigure, {}, "Ctrl+N"},
    {"mnuLoad", TEXT_NOOP("Menu", "例の読み込み"), mnuFile, kOn, LoadCommand, {}, "Ctrl+O"},
    {"mnuSaveOver", TEXT_NOOP("Menu", "上書き保存"), mnuFile, kOn, SaveOverCommand, {}, "Ctrl+S"},
    {"mnuSave", TEXT_NOOP("Menu", "保存"), mnuFile, kOn, SaveCommand, {}, "Ctrl+Shift+S"},
    {"mnuExport", TEXT_NOOP("Menu", "画像として書き出す..."), mnuFile, kOn, ExportPicture, {}, "Ctrl+E"},
    {"mnuPrint", TEXT_NOOP("Menu", "印刷..."), mnuFile, kOn, PrintFigure, {}, "Ctrl+P"},
    {"mnuExit", TEXT_NOOP("Menu", "終了"), mnuFile, kOn, ExitCommand, {}, "Ctrl+Q"},

    {mnuDeform, TEXT_NOOP("Menu", "変形(&D)"), "", kOn, kNone},
    {"mnuDeform1Pt", TEXT_NOOP("Menu", "1点を動かす"), mnuDeform, kOn, StartDrag},
    {"mnuDeformPts", TEXT_NOOP("Menu", "複数の点を動かす"), mnuDeform, kOff, AskPointToMove},
    {"mnuVar", TEXT_NOOP("Menu", "変数の値を変える"), mnuDeform, kOff, kNone},

    {mnuConstruction, TEXT_NOOP("Menu", "作図(継続)(&C)"), "", kOn, kNone},
    {"mnuConstPoint", TEXT_NOOP("Menu", "点"), mnuConstruction, kOn, kNone},
    {"mnuPcross", TEXT_NOOP("Menu", "交点"), "mnuConstPoint", kOn, kNone},
    {"mnuPcrossLL", TEXT_NOOP("Menu", "2直線の交点"), "mnuPcross", kOn, kNone, "PC1"},
    {"mnuPcrossLC", TEXT_NOOP("Menu", "直線と円"), "mnuPcross", kOn, kNone, "PC2"},
    {"mnuPcrossCC", TEXT_NOOP("Menu", "2円"), "mnuPcross", kOn, kNone, "PC3"},
    {"mnuPbunten", TEXT_NOOP("Menu", "分点"), "mnuConstPoint", kOn, kNone},
    {"mnuPtoubun", TEXT_NOOP("Menu", "n等分"), "mnuPbunten", kOn, kNone, "PNEQ"},
    {"mnuPnaibun", TEXT_NOOP("Menu", "内分・外分"), "mnuPbunten", kOn, kNone, "PN"},
    {"mnuPextension", TEXT_NOOP("Menu", "2点からの延長"), "mnuPbunten", kOn, kNone, "PEXT"},
    {"mnuPcenter", TEXT_NOOP("Menu", "5心など"), "mnuConstPoint", kOn, kNone},
    {"mnuPgaishin", TEXT_NOOP("Menu", "外心"), "mnuPcenter", kOn, kNone, "P1"},
    {"mnuPnaishin", TEXT_NOOP("Menu", "内心"), "mnuPcenter", kOn, kNone, "P2"},
    {"mnuPsuishin", TEXT_NOOP("Menu", "垂心"), "mnuPcenter", kOn, kNone, "P4"},
    {"mnuPjushin", TEXT_NOOP("Menu", "重心"), "mnuPcenter", kOn, kNone, "P3"},
    {"mnuPboushin", TEXT_NOOP("Menu", "傍心(1つ)"), "mnuPcenter", kOn, kNone, "P5"},
    {"mnuP9ptcCenter", TEXT_NOOP("Menu", "九点円の中心"), "mnuPcenter", kOn, kNone, "P6"},
    {"mnuPtransform", TEXT_NOOP("Menu", "移動・変換"), "mnuConstPoint", kOn, kNone},
    {"mnuProtate", TEXT_NOOP("Menu", "点の回転"), "mnuPtransform", kOn, kNone, "PT1"},
    {"mnuPlinesym", TEXT_NOOP("Menu", "線対称移動"), "mnuPtransform", kOn, kNone, "PT2"},
    {"mnuPPsym", TEXT_NOOP("Menu", "点対称移動"), "mnuPtransform", kOn, kNone, "PT3"},
    {"mnuPinversion", TEXT_NOOP("Menu", "円に関する反転"), "mnuPtransform", kOn, kNone, "PT4"},
    {"mnuPnew", TEXT_NOOP("Menu", "新しい点の追加"), "mnuConstPoint", kOn, kNone},
    {"mnuPnewFreeP", TEXT_NOOP("Menu", "自由な新しい点"), "mnuPnew", kOn, kNone, "PNEW"},
    {"mnuPnewBounded", TEXT_NOOP("Menu", "図形上の新しい点"), "mnuPnew", kOn, kNone},
    {"mnuPboundL", TEXT_NOOP("Menu", "直線上"), "mnuPnewBounded", kOn, kNone, "PBND"},
    {"mnuPboundC", TEXT_NOOP("Menu", "円上"), "mnuPnewBounded", kOn, PointOnCircle},
    {"mnuPextra", TEXT_NOOP("Menu", "その他"), "mnuConstPoint", kOn, kNone},
    {"mnuPxy", TEXT_NOOP("Menu", "xy座標を与える"), "mnuPextra", kOn, kNone, "PXY"},
    {"mnuConstLine", TEXT_NOOP("Menu", "直線"), mnuConstruction, kOn, kNone},
    {"mnlL2P", TEXT_NOOP("Menu", "2点を結ぶ"), "mnuConstLine", kOn, kNone, "L1"},
    {"mnuLLP1", TEXT_NOOP("Menu", "直線に平行,1点を通る"), "mnuConstLine", kOn, kNone, "L2"},
    {"mnuLLP2", TEXT_NOOP("Menu", "直線に垂直,1点を通る"), "mnuConstLine", kOn, kNone, "L3"},
    {"mnuLperpendicular", TEXT_NOOP("Menu", "線分の垂直二等分線"), "mnuConstLine", kOn, kNone, "L4"},
    {"mnuLPCtangent", TEXT_NOOP("Menu", "1点を通る,円の接線"), "mnuConstLine", kOn, kNone, "L5"},
    {"mnuL2Ctangent1", TEXT_NOOP("Menu", "2円の共通外接線"), "mnuConstLine", kOn, kNone, "L6"},
    {"mnuL2Ctangent2", TEXT_NOOP("Menu", "2円の共通内接線"), "mnuConstLine", kOn, kNone, "L7"},
    {"mnuLPCpole", TEXT_NOOP("Menu", "点の円に関する極線"), "mnuConstLine", kOn, kNone, "L8"},
    {"mnuConst", TEXT_NOOP("Menu", "線分,多角形"), mnuConstruction, kOn, kNone},
    {"mnuS2P", TEXT_NOOP("Menu", "2点を結ぶ線分"), "mnuConst", kOn, MakeSegment, "L1"},
    {"mnuSPLperpendicular", TEXT_NOOP("Menu", "垂線の足(1点から直線へ)"), "mnuConst", kOn, kNone, "L3"},
    {"mnuSpolygon", TEXT_NOOP("Menu", "多角形"), "mnuConst", kOn, kNone, "LPGN"},
    {"mnuSRegularPolygon", TEXT_NOOP("Menu", "正多角形"), "mnuConst", kOn, kNone, "LRGN"},
    {"mnuCOnstHalfLine", TEXT_NOOP("Menu", "半直線"), mnuConstruction, kOn, kNone},
    {"mnuH2P", TEXT_NOOP("Menu", "2点を結ぶ"), "mnuCOnstHalfLine", kOn, MakeRay, "L1"},
    {"mnuHbisector", TEXT_NOOP("Menu", "角の2等分線"), "mnuCOnstHalfLine", kOn, kNone, "LH1"},
    {"mnuHNsector", TEXT_NOOP("Menu", "角のn等分"), "mnuCOnstHalfLine", kOn, kNone, "LH2+"},
    {"mnuConstCircle", TEXT_NOOP("Menu", "円"), mnuConstruction, kOn, kNone},
    {"mnuCPN", TEXT_NOOP("Menu", "中心と半径"), "mnuConstCircle", kOn, kNone, "C1"},
    {"mnuC2P", TEXT_NOOP("Menu", "中心と1点"), "mnuConstCircle", kOn, kNone, "C2"},
    {"mnuCgaisetsu", TEXT_NOOP("Menu", "3点(外接円)"), "mnuConstCircle", kOn, kNone, "C3"},
    {"mnuCdiameter", TEXT_NOOP("Menu", "直径"), "mnuConstCircle", kOn, kNone, "C4"},
    {"mnuCnaisetsu", TEXT_NOOP("Menu", "内接円"), "mnuConstCircle", kOn, kNone, "C5"},
    {"mnuCbousetsu", TEXT_NOOP("Menu", "傍接円(1つ)"), "mnuConstCircle", kOn, kNone, "C6"},
    {"mnuC9pt", TEXT_NOOP("Menu", "九点円"), "mnuConstCircle", kOn, kNone, "C7"},
    {"mnuConstImaginary", TEXT_NOOP("Menu", "複素数"), mnuConstruction, kOn, kNone},
    {"mnuCMPplus", TEXT_NOOP("Menu", "＋"), "mnuConstImaginary", kOn, kNone, "PO+"},
    {"mnuCMPminus", TEXT_NOOP("Menu", "－"), "mnuConstImaginary", kOn, kNone, "PO-"},
    {"mnuCMPmulti", TEXT_NOOP("Menu", "×"), "mnuConstImaginary", kOn, kNone, "PO*"},
    {"mnuCMPdiv", TEXT_NOOP("Menu", "÷"), "mnuConstImaginary", kOn, kNone, "PO/"},
    {"mnuCMPpower", TEXT_NOOP("Menu", "  ＾  （べき）"), "mnuConstImaginary", kOn, kNone, "PO^"},
    {"mnuCMPinv", TEXT_NOOP("Menu", "逆数(1/Z)"), "mnuConstImaginary", kOn, kNone, "PO-1"},
    {"mnuCredo", TEXT_NOOP("Menu", "繰り返し(Redo)"), mnuConstruction, kOn, RepeatLastStep},
    {"mnuCundo", TEXT_NOOP("Menu", "最後抹消(undo)"), mnuConstruction, kOn, RemoveLastStep},

    {mnuMeasure, TEXT_NOOP("Menu", "測定(&S)"), "", kOn, kNone},
    {"mnuMdis", TEXT_NOOP("Menu", "距離"), mnuMeasure, kOn, kNone},
    {"mnuMdis2P", TEXT_NOOP("Menu", "2点"), "mnuMdis", kOn, kNone, "ND2P"},
    {"mnuMdisPL", TEXT_NOOP("Menu", "点と直線"), "mnuMdis", kOn, kNone, "NDPL"},
    {"mnuMdisPC", TEXT_NOOP("Menu", "点と円"), "mnuMdis", kOn, kNone, "NDPC"},
    {"mnuMdis2L", TEXT_NOOP("Menu", "2直線"), "mnuMdis", kOn, kNone, "ND2L"},
    {"mnuMdisLC", TEXT_NOOP("Menu", "直線と円"), "mnuMdis", kOn, kNone, "NDLC"},
    {"mnuMdis2C", TEXT_NOOP("Menu", "2円"), "mnuMdis", kOn, kNone, "ND2C"},
    {"mnuMangle", TEXT_NOOP("Menu", "角度"), mnuMeasure, kOn, kNone},
    {"mnuMangle1", TEXT_NOOP("Menu", "3点(0 - 180)"), "mnuMangle", kOn, kNone, "NA3P"},
    {"mnuMangle2", TEXT_NOOP("Menu", "3点(0 - 360)"), "mnuMangle", kOn, kNone, "NA3*"},
    {"mnuMangle3", TEXT_NOOP("Menu", "3点(-180 - 180)"), "mnuMangle", kOn, kNone, "NA3+"},
    {"mnuMangle2L", TEXT_NOOP("Menu", "2直線 (0 - 90)"), "mnuMangle", kOn, kNone, "NA2L"},
    {"mnuMarea", TEXT_NOOP("Menu", "面積"), mnuMeasure, kOn, kNone},
    {"mnuMarea3P1", TEXT_NOOP("Menu", "3角形"), "mnuMarea", kOn, kNone, "NAR3"},
    {"mnuMarea3P2", TEXT_NOOP("Menu", "3角形(+/-)"), "mnuMarea", kOn, kNone, "NAR+"},
    {"mnuMlength", TEXT_NOOP("Menu", "長さ"), mnuMeasure, kOn, kNone},
    {"mnuMlengthCenshu", TEXT_NOOP("Menu", "円周"), "mnuMlength", kOn, kNone, "NLC"},
    {"mnuMlengthCradius", TEXT_NOOP("Menu", "円の半径"), "mnuMlength", kOn, kNone, "NRC"},
    {"mnuMcalc", TEXT_NOOP("Menu", "数式"), mnuMeasure, kOn, AddFormulaNumber},
    {"mnuMfunc", TEXT_NOOP("Menu", "関数"), mnuMeasure, kOn, kNone},
    {"mnuMFsin", TEXT_NOOP("Menu", "SIN"), "mnuMfunc", kOn, kNone, "NSIN"},
    {"mnuMFcos", TEXT_NOOP("Menu", "COS"), "mnuMfunc", kOn, kNone, "NCOS"},
    {"mnuMFtan", TEXT_NOOP("Menu", "TAN"), "mnuMfunc", kOn, kNone, "NTAN"},
    {"mnuMredo", TEXT_NOOP("Menu", "繰り返し(Redo)"), mnuMeasure, kOn, RepeatLastStep},
    {"mnuMundo", TEXT_NOOP("Menu", "最後抹消(Undo)"), mnuMeasure, kOn, RemoveLastStep},

    {mnuZom, TEXT_NOOP("Menu", "ｽﾞｰﾑ(&Z)"), "", kOn, kNone},
    {"mnuZoomDefault", TEXT_NOOP("Menu", "標準に戻す"), mnuZom, kOn, ZoomDefault, {}, "Ctrl+0"},
    {"mnuZoomIn", TEXT_NOOP("Menu", "* 2"), mnuZom, kOn, ZoomIn, {}, "Ctrl++; Ctrl+="},
    {"mnuZoomOut", TEXT_NOOP("Menu", "/ 2"), mnuZom, kOn, ZoomOut, {}, "Ctrl+-"},
    {"mnuZoomFit", TEXT_NOOP("Menu", "全体を表示"), mnuZom, kOn, ZoomFit},

    {mnuLocus, TEXT_NOOP("Menu", "軌跡(&L)"), "", kOn, kNone},
    {mnuLocusOn, TEXT_NOOP("Menu", "On"), mnuLocus, kUntick, LocusOn},
    {mnuLocusOff, TEXT_NOOP("Menu", "Off"), mnuLocus, kTick, LocusOff},
    {"mnuLocusReset", TEXT_NOOP("Menu", "消去"), mnuLocus, kOn, ClearLocus},
    {"mnuLocusSet", TEXT_NOOP("Menu", "設定"), mnuLocus, kOn, kNone},
    {"mnuLocusSetP", TEXT_NOOP("Menu", "点"), "mnuLocusSet", kOn, SetPointLocus},
    {"mnuLocusSetL", TEXT_NOOP("Menu", "直線"), "mnuLocusSet", kOn, SetLineLocus},
    {"mnuLocusSetC", TEXT_NOOP("Menu", "円"), "mnuLocusSet", kOn, SetCircleLocus},
    // Numbers have no locus colour in the file.
    {"mnuLocusSetN", TEXT_NOOP("Menu", "変数"), "mnuLocusSet", kOff, kNone},

    {mnuOption, TEXT_NOOP("Menu", "ｵﾌﾟｼｮﾝ(&O)"), "", kOn, kNone},
    {mnuOchrDisp, TEXT_NOOP("Menu", "文字表示"), mnuOption, kTick, ToggleCharDisplay},
    {mnuOAxis, TEXT_NOOP("Menu", "座標軸の表示"), mnuOption, kUntick, ToggleAxis},
    {mnuOPointSize, TEXT_NOOP("Menu", "点を大きく表示"), mnuOption, kUntick, ToggleLargePoints},
    {mnuODirect, TEXT_NOOP("Menu", "直接操作"), mnuOption, kUntick, ToggleDirect},
    {mnuONumPos, TEXT_NOOP("Menu", "数値の位置"), mnuOption, kOn, kNone},
    {mnuONumPosLL, TEXT_NOOP("Menu", "左下"), mnuONumPos, kTick, NumberListTo<NumberCorner::kLowerLeft>},
    {mnuONumPosUL, TEXT_NOOP("Menu", "左上"), mnuONumPos, kUntick, NumberListTo<NumberCorner::kUpperLeft>},
    {mnuONumPosUR, TEXT_NOOP("Menu", "右上"), mnuONumPos, kUntick, NumberListTo<NumberCorner::kUpperRight>},
    {mnuONumPosLR, TEXT_NOOP("Menu", "右下"), mnuONumPos, kUntick, NumberListTo<NumberCorner::kLowerRight>},
    {"mnuWidth", TEXT_NOOP("Menu", "線の幅"), mnuOption, kOn, AskPenWidth},
    {"mnuFont", TEXT_NOOP("Menu", "字の大きさ"), mnuOption, kOn, AskFontSize},
    {"mnuKeta", TEXT_NOOP("Menu", "測定値の桁数"), mnuOption, kOn, AskDigits},

    {"mnuEdit", TEXT_NOOP("Menu", "編集(&E)"), "", kOn, kNone},
    {mnuUndo, TEXT_NOOP("Menu", "元に戻す"), "mnuEdit", kOff, UndoChange, {}, "Ctrl+Z"},
    {mnuRedo, TEXT_NOOP("Menu", "やり直し"), "mnuEdit", kOff, RedoChange, {}, "Ctrl+Shift+Z; Ctrl+Y"},
    {"mnuDelete", TEXT_NOOP("Menu", "削除"), "mnuEdit", kOn, kNone},
    {"mnuDeleteP", TEXT_NOOP("Menu", "点"), "mnuDelete", kOn, DeletePoint},
    {"mnuDeleteL", TEXT_NOOP("Menu", "直線"), "mnuDelete", kOn, DeleteLine},
    {"mnuDeleteC", TEXT_NOOP("Menu", "円"), "mnuDelete", kOn, DeleteCircle},
    {"mnuDeleteN", TEXT_NOOP("Menu", "数値"), "mnuDelete", kOn, DeleteNumber},
    {"mnuHide", TEXT_NOOP("Menu", "隠す"), "mnuEdit", kOn, kNone},
    {"mnuHideP", TEXT_NOOP("Menu", "点"), "mnuHide", kOn, HidePoint},
    {"mnuHideL", TEXT_NOOP("Menu", "直線"), "mnuHide", kOn, HideLine},
    {"mnuHideC", TEXT_NOOP("Menu", "円"), "mnuHide", kOn, HideCircle},
    {"mnuShow", TEXT_NOOP("Menu", "表示する"), "mnuEdit", kOn, kNone},
    {"mnuShowP", TEXT_NOOP("Menu", "点"), "mnuShow", kOn, ShowPoint},
    {"mnuShowL", TEXT_NOOP("Menu", "直線"), "mnuShow", kOn, ShowLine},
    {"mnuShowC", TEXT_NOOP("Menu", "円"), "mnuShow", kOn, ShowCircle},
    {"mnuShowAll", TEXT_NOOP("Menu", "すべて表示"), "mnuEdit", kOn, ShowEveryObject},
    {"mnuRename", TEXT_NOOP("Menu", "名前の変更"), "mnuEdit", kOn, kNone},
    {"mnuRenameP", TEXT_NOOP("Menu", "点"), "mnuRename", kOn, RenamePoint},
    {"mnuRenameL", TEXT_NOOP("Menu", "直線"), "mnuRename", kOn, RenameLine},
    {"mnuRenameC", TEXT_NOOP("Menu", "円"), "mnuRename", kOn, RenameCircle},
    {"mnuRenameN", TEXT_NOOP("Menu", "数値"), "mnuRename", kOn, RenameNumber},
    {"mnuColour", TEXT_NOOP("Menu", "色"), "mnuEdit", kOn, kNone},
    {"mnuColourP", TEXT_NOOP("Menu", "点"), "mnuColour", kOn, ColourPoint},
    {"mnuColourL", TEXT_NOOP("Menu", "直線"), "mnuColour", kOn, ColourLine},
    {"mnuColourC", TEXT_NOOP("Menu", "円"), "mnuColour", kOn, ColourCircle},
    {"mnuEditFigDataView", TEXT_NOOP("Menu", "作図データの分析"), "mnuEdit", kOn, ShowFigureReport},
    {mnuObjectList, TEXT_NOOP("Menu", "オブジェクト一覧"), "mnuEdit", kUntick, ToggleObjectList},
    {"mnuCopy", TEXT_NOOP("Menu", "図をコピー"), "mnuEdit", kOn, CopyFigure, {}, "Ctrl+C"},

    {mnuHelp, TEXT_NOOP("Menu", "ﾍﾙﾌﾟ(&H)"), "", kOn, kNone},
    {"mnuVersion", TEXT_NOOP("Menu", "ﾊﾞｰｼﾞｮﾝ"), mnuHelp, kOn, ShowAbout},
};

}  // namespace

// The span covers a namespace-scope array, so it and every item pointer from FindMenuItem stay
// valid for the whole run.
std::span<const MenuItem> MenuTable() { return kMenuTable; }

// Searches linearly by exact name and returns the first row that matches; a name matching no row
// gives nullptr, which is what ends the parent walks here and in ChooseMenuItem's enabled check.
const MenuItem* FindMenuItem(std::string_view name) {
  const auto found = std::find_if(std::begin(kMenuTable), std::end(kMenuTable),
                                  [name](const MenuItem& item) { return item.name == name; });
  return found == std::end(kMenuTable) ? nullptr : &*found;
}

// Translates the caption as it was marked with TEXT_NOOP, in the Menu context; any access-key
// marking in the translated text is kept.
std::string MenuLabel(const MenuItem& item) { return TranslateMarked("Menu", item.caption); }

// Strips the access-key marking only after translation, so the marking removed is the one in the
// translated text.
std::string MenuCaption(const MenuItem& item) { return WithoutAccessKey(MenuLabel(item)); }

// Only the start state decides this: mnuOchrDisp with kTick and mnuObjectList with kUntick are
// on/off items, while no kOn or kOff item ever is, so a row cannot give both an enabled start and
// a tick start.
bool IsOnOffItem(const MenuItem& item) {
  return item.start == MenuStart::kChecked || item.start == MenuStart::kUnchecked;
}

// Counts parents up to the first name that finds no row. For example, mnuPboundL has the parents
// mnuPnewBounded, mnuPnew, mnuConstPoint and mnuConstruction, whose empty parent names no row, so
// its depth is 4; a top-level menu such as mnuFile has depth 0.
int MenuDepth(const MenuItem& item) {
  int depth = 0;
  // A parent name missing from the table stops the count there, so the item counts as nearer the
  // top instead of raising an error.
  for (const MenuItem* parent = FindMenuItem(item.parent); parent != nullptr;
       parent = FindMenuItem(parent->parent)) {
    ++depth;
  }
  return depth;
}

}  // namespace zuzever
