<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>%1 のバージョン情報</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>バージョン %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>システム情報</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>図形を一歩ずつ作図し,点を動かして性質を調べる動的幾何ソフトです。</source>
        <translation>A dynamic geometry program: construct a figure step by step, then move its points to explore its properties.</translation>
    </message>
</context>
<context>
    <name>CanvasDescription</name>
    <message>
        <source>%1。%2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1（存在しない）</source>
        <translation>%1 (does not exist)</translation>
    </message>
    <message>
        <source>%1を作図しました: %2</source>
        <translation>Made %1: %2</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>0: 軌跡なし</source>
        <translation>0: no locus</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>軌跡の色</source>
        <translation>Locus Colour</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>新規作図の確認</source>
        <translation>New Figure</translation>
    </message>
    <message>
        <source>現在の図は失われますが,新しい図を作図しますか。</source>
        <translation>The current figure will be lost. Start a new figure?</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>保存しておく(&amp;S)</source>
        <translation>&amp;Save It First</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Construction</name>
    <message>
        <source>三角形の外心</source>
        <translation>circumcentre of a triangle</translation>
    </message>
    <message>
        <source>三角形の内心</source>
        <translation>incentre of a triangle</translation>
    </message>
    <message>
        <source>三角形の重心</source>
        <translation>centroid of a triangle</translation>
    </message>
    <message>
        <source>三角形の垂心</source>
        <translation>orthocentre of a triangle</translation>
    </message>
    <message>
        <source>三角形の一傍心</source>
        <translation>an excentre of a triangle</translation>
    </message>
    <message>
        <source>三角形の九点円の中心</source>
        <translation>nine-point centre of a triangle</translation>
    </message>
    <message>
        <source>交点（２直線）</source>
        <translation>intersection (two lines)</translation>
    </message>
    <message>
        <source>交点（直線と円）</source>
        <translation>intersection (line and circle)</translation>
    </message>
    <message>
        <source>交点（２円）</source>
        <translation>intersection (two circles)</translation>
    </message>
    <message>
        <source>内分・外分</source>
        <translation>internal/external division</translation>
    </message>
    <message>
        <source>ｎ等分</source>
        <translation>division into n parts</translation>
    </message>
    <message>
        <source>２点からの延長</source>
        <translation>extension beyond two points</translation>
    </message>
    <message>
        <source>点の回転</source>
        <translation>rotation of a point</translation>
    </message>
    <message>
        <source>点の線対称移動</source>
        <translation>reflection of a point in a line</translation>
    </message>
    <message>
        <source>点の点対称移動</source>
        <translation>reflection of a point in a point</translation>
    </message>
    <message>
        <source>点の円に関する反転</source>
        <translation>inversion of a point in a circle</translation>
    </message>
    <message>
        <source>新しい点を取る</source>
        <translation>new point</translation>
    </message>
    <message>
        <source>図形上に点を取る</source>
        <translation>point on an object</translation>
    </message>
    <message>
        <source>x,y座標から点を作る</source>
        <translation>point from x and y coordinates</translation>
    </message>
    <message>
        <source>(複素数としての)和</source>
        <translation>sum (as complex numbers)</translation>
    </message>
    <message>
        <source>(複素数としての)差</source>
        <translation>difference (as complex numbers)</translation>
    </message>
    <message>
        <source>(複素数としての)積</source>
        <translation>product (as complex numbers)</translation>
    </message>
    <message>
        <source>(複素数としての)商</source>
        <translation>quotient (as complex numbers)</translation>
    </message>
    <message>
        <source>(複素数としての)逆数</source>
        <translation>reciprocal (as a complex number)</translation>
    </message>
    <message>
        <source>(複素数としての)巾(べき)</source>
        <translation>power (as a complex number)</translation>
    </message>
    <message>
        <source>２点を結ぶ</source>
        <translation>line through two points</translation>
    </message>
    <message>
        <source>平行線</source>
        <translation>parallel line</translation>
    </message>
    <message>
        <source>垂線（とその足）</source>
        <translation>perpendicular (and its foot)</translation>
    </message>
    <message>
        <source>垂直二等分線</source>
        <translation>perpendicular bisector</translation>
    </message>
    <message>
        <source>円の接線（１点を通る）</source>
        <translation>tangent to a circle (through a point)</translation>
    </message>
    <message>
        <source>２円の共通外接線</source>
        <translation>outer common tangents of two circles</translation>
    </message>
    <message>
        <source>２円の共通内接線</source>
        <translation>inner common tangents of two circles</translation>
    </message>
    <message>
        <source>極線</source>
        <translation>polar</translation>
    </message>
    <message>
        <source>角の２等分線(3点)</source>
        <translation>angle bisector (three points)</translation>
    </message>
    <message>
        <source>角のｎ等分線(3点と n(等分)の中の m 番目[0-&gt;すべて]を入力)</source>
        <translation>n-sector of an angle (three points, n parts and the m-th of them [0 -&gt; all])</translation>
    </message>
    <message>
        <source>多角形</source>
        <translation>polygon</translation>
    </message>
    <message>
        <source>正多角形(一辺とする2点)</source>
        <translation>regular polygon (two points of a side)</translation>
    </message>
    <message>
        <source>円（中心と半径）</source>
        <translation>circle (centre and radius)</translation>
    </message>
    <message>
        <source>円（中心と一点）</source>
        <translation>circle (centre and a point)</translation>
    </message>
    <message>
        <source>円（３点）</source>
        <translation>circle (three points)</translation>
    </message>
    <message>
        <source>円（直径）</source>
        <translation>circle (diameter)</translation>
    </message>
    <message>
        <source>内接円</source>
        <translation>incircle</translation>
    </message>
    <message>
        <source>一傍接円</source>
        <translation>an excircle</translation>
    </message>
    <message>
        <source>九点円</source>
        <translation>nine-point circle</translation>
    </message>
    <message>
        <source>距離(2点)</source>
        <translation>distance (two points)</translation>
    </message>
    <message>
        <source>距離(点,直線)</source>
        <translation>distance (point, line)</translation>
    </message>
    <message>
        <source>距離(点,円)</source>
        <translation>distance (point, circle)</translation>
    </message>
    <message>
        <source>距離(2直線)</source>
        <translation>distance (two lines)</translation>
    </message>
    <message>
        <source>距離(直線,円)</source>
        <translation>distance (line, circle)</translation>
    </message>
    <message>
        <source>距離(2円)</source>
        <translation>distance (two circles)</translation>
    </message>
    <message>
        <source>角度(3点/0-180)</source>
        <translation>angle (three points/0-180)</translation>
    </message>
    <message>
        <source>角度(3点/1-360)</source>
        <translation>angle (three points/1-360)</translation>
    </message>
    <message>
        <source>角度(3点/+-180)</source>
        <translation>angle (three points/+-180)</translation>
    </message>
    <message>
        <source>角度(2直線)</source>
        <translation>angle (two lines)</translation>
    </message>
    <message>
        <source>面積(3角形)</source>
        <translation>area (triangle)</translation>
    </message>
    <message>
        <source>面積(3角形,+/-)</source>
        <translation>area (triangle, +/-)</translation>
    </message>
    <message>
        <source>円周</source>
        <translation>circumference</translation>
    </message>
    <message>
        <source>円の半径</source>
        <translation>radius of a circle</translation>
    </message>
    <message>
        <source>SIN</source>
        <translation>SIN</translation>
    </message>
    <message>
        <source>COS</source>
        <translation>COS</translation>
    </message>
    <message>
        <source>TAN</source>
        <translation>TAN</translation>
    </message>
    <message>
        <source>数式計算</source>
        <translation>formula</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>作図データ (*.dat)</source>
        <translation>Construction files (*.dat)</translation>
    </message>
    <message>
        <source>画像 (*.png *.svg *.pdf)</source>
        <translation>Pictures (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>図の範囲だけ (まわりの空白を除く)</source>
        <translation>Figure area only (without the blank canvas around it)</translation>
    </message>
</context>
<context>
    <name>InputBox</name>
    <message>
        <source>何番目の点を動かしますか</source>
        <translation>Which point (its number) shall move?</translation>
    </message>
    <message>
        <source>数式を入力してください(例: x1+x2*x3)</source>
        <translation>Enter a formula (for example x1+x2*x3)</translation>
    </message>
    <message>
        <source>数式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>1から10までの数値を入力してください</source>
        <translation>Enter a number from 1 to 10</translation>
    </message>
    <message>
        <source>線の太さの設定</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>フォントの大きさを入力してください</source>
        <translation>Enter the font size</translation>
    </message>
    <message>
        <source>フォントサイズの設定</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>測定値の小数点以下の表示桁数を入力してください</source>
        <translation>Enter the digits shown after the decimal point of measurements</translation>
    </message>
    <message>
        <source>表示桁数の設定</source>
        <translation>Digits of Measurements</translation>
    </message>
    <message>
        <source>新しい名前を入力してください</source>
        <translation>Type the new name</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>数値の一覧で,その数値の行の頭にある番号を入力してください</source>
        <translation>Type the number at the start of the number&apos;s row in the number list</translation>
    </message>
    <message>
        <source>数値の削除</source>
        <translation>Delete a number</translation>
    </message>
    <message>
        <source>数値の名前の変更</source>
        <translation>Rename a number</translation>
    </message>
</context>
<context>
    <name>Kind</name>
    <message>
        <source>数値</source>
        <translation>number</translation>
    </message>
    <message>
        <source>点</source>
        <translation>point</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>line</translation>
    </message>
    <message>
        <source>円</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>線分</source>
        <translation>segment</translation>
    </message>
    <message>
        <source>半直線</source>
        <translation>ray</translation>
    </message>
</context>
<context>
    <name>Limit</name>
    <message>
        <source>作図手続き</source>
        <translation>Construction steps</translation>
    </message>
    <message>
        <source>数</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>円</source>
        <translation>Circles</translation>
    </message>
    <message>
        <source>図形</source>
        <translation>Objects</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>最近使ったファイル</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>例の読み込み</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>画像として書き出す...</source>
        <translation>Export as Picture...</translation>
    </message>
    <message>
        <source>印刷...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>1点を動かす</source>
        <translation>Move One Point</translation>
    </message>
    <message>
        <source>複数の点を動かす</source>
        <translation>Move a Point by Its Number</translation>
    </message>
    <message>
        <source>変数の値を変える</source>
        <translation>Change a Number</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>交点</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>2直線の交点</source>
        <translation>Of Two Lines</translation>
    </message>
    <message>
        <source>直線と円</source>
        <translation>Of a Line and a Circle</translation>
    </message>
    <message>
        <source>2円</source>
        <translation>Of Two Circles</translation>
    </message>
    <message>
        <source>分点</source>
        <translation>Division Point</translation>
    </message>
    <message>
        <source>n等分</source>
        <translation>Divide into n Parts</translation>
    </message>
    <message>
        <source>内分・外分</source>
        <translation>Internal/External Division</translation>
    </message>
    <message>
        <source>2点からの延長</source>
        <translation>Extension beyond Two Points</translation>
    </message>
    <message>
        <source>5心など</source>
        <translation>Triangle Centres</translation>
    </message>
    <message>
        <source>外心</source>
        <translation>Circumcentre</translation>
    </message>
    <message>
        <source>内心</source>
        <translation>Incentre</translation>
    </message>
    <message>
        <source>垂心</source>
        <translation>Orthocentre</translation>
    </message>
    <message>
        <source>重心</source>
        <translation>Centroid</translation>
    </message>
    <message>
        <source>傍心(1つ)</source>
        <translation>Excentre (One)</translation>
    </message>
    <message>
        <source>九点円の中心</source>
        <translation>Nine-Point Centre</translation>
    </message>
    <message>
        <source>移動・変換</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>点の回転</source>
        <translation>Rotate a Point</translation>
    </message>
    <message>
        <source>線対称移動</source>
        <translation>Reflect in a Line</translation>
    </message>
    <message>
        <source>点対称移動</source>
        <translation>Reflect in a Point</translation>
    </message>
    <message>
        <source>円に関する反転</source>
        <translation>Invert in a Circle</translation>
    </message>
    <message>
        <source>新しい点の追加</source>
        <translation>New Point</translation>
    </message>
    <message>
        <source>自由な新しい点</source>
        <translation>Free Point</translation>
    </message>
    <message>
        <source>図形上の新しい点</source>
        <translation>Point on an Object</translation>
    </message>
    <message>
        <source>直線上</source>
        <translation>On a Line</translation>
    </message>
    <message>
        <source>円上</source>
        <translation>On a Circle</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>xy座標を与える</source>
        <translation>From x and y Coordinates</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>2点を結ぶ</source>
        <translation>Through Two Points</translation>
    </message>
    <message>
        <source>直線に平行,1点を通る</source>
        <translation>Parallel to a Line, through a Point</translation>
    </message>
    <message>
        <source>直線に垂直,1点を通る</source>
        <translation>Perpendicular to a Line, through a Point</translation>
    </message>
    <message>
        <source>線分の垂直二等分線</source>
        <translation>Perpendicular Bisector of a Segment</translation>
    </message>
    <message>
        <source>1点を通る,円の接線</source>
        <translation>Tangent to a Circle, through a Point</translation>
    </message>
    <message>
        <source>2円の共通外接線</source>
        <translation>Outer Common Tangents of Two Circles</translation>
    </message>
    <message>
        <source>2円の共通内接線</source>
        <translation>Inner Common Tangents of Two Circles</translation>
    </message>
    <message>
        <source>点の円に関する極線</source>
        <translation>Polar of a Point in a Circle</translation>
    </message>
    <message>
        <source>線分,多角形</source>
        <translation>Segment, Polygon</translation>
    </message>
    <message>
        <source>2点を結ぶ線分</source>
        <translation>Segment between Two Points</translation>
    </message>
    <message>
        <source>垂線の足(1点から直線へ)</source>
        <translation>Foot of the Perpendicular (Point to Line)</translation>
    </message>
    <message>
        <source>多角形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>正多角形</source>
        <translation>Regular Polygon</translation>
    </message>
    <message>
        <source>半直線</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>角の2等分線</source>
        <translation>Angle Bisector</translation>
    </message>
    <message>
        <source>角のn等分</source>
        <translation>Divide an Angle into n Parts</translation>
    </message>
    <message>
        <source>円</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>中心と半径</source>
        <translation>Centre and Radius</translation>
    </message>
    <message>
        <source>中心と1点</source>
        <translation>Centre and a Point</translation>
    </message>
    <message>
        <source>3点(外接円)</source>
        <translation>Three Points (Circumcircle)</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>内接円</source>
        <translation>Incircle</translation>
    </message>
    <message>
        <source>傍接円(1つ)</source>
        <translation>Excircle (One)</translation>
    </message>
    <message>
        <source>九点円</source>
        <translation>Nine-Point Circle</translation>
    </message>
    <message>
        <source>複素数</source>
        <translation>Complex Number</translation>
    </message>
    <message>
        <source>＋</source>
        <translation>+</translation>
    </message>
    <message>
        <source>－</source>
        <translation>-</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>  ＾  （べき）</source>
        <translation>^ (Power)</translation>
    </message>
    <message>
        <source>逆数(1/Z)</source>
        <translation>Reciprocal (1/Z)</translation>
    </message>
    <message>
        <source>繰り返し(Redo)</source>
        <translation>Repeat Last Command</translation>
    </message>
    <message>
        <source>最後抹消(undo)</source>
        <translation>Remove Last Step</translation>
    </message>
    <message>
        <source>距離</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>2点</source>
        <translation>Two Points</translation>
    </message>
    <message>
        <source>点と直線</source>
        <translation>Point and Line</translation>
    </message>
    <message>
        <source>点と円</source>
        <translation>Point and Circle</translation>
    </message>
    <message>
        <source>2直線</source>
        <translation>Two Lines</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>3点(0 - 180)</source>
        <translation>Three Points (0 - 180)</translation>
    </message>
    <message>
        <source>3点(0 - 360)</source>
        <translation>Three Points (0 - 360)</translation>
    </message>
    <message>
        <source>3点(-180 - 180)</source>
        <translation>Three Points (-180 - 180)</translation>
    </message>
    <message>
        <source>2直線 (0 - 90)</source>
        <translation>Two Lines (0 - 90)</translation>
    </message>
    <message>
        <source>面積</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>3角形</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>3角形(+/-)</source>
        <translation>Triangle (+/-)</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>円周</source>
        <translation>Circumference</translation>
    </message>
    <message>
        <source>円の半径</source>
        <translation>Radius of a Circle</translation>
    </message>
    <message>
        <source>数式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>関数</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>SIN</source>
        <translation>SIN</translation>
    </message>
    <message>
        <source>COS</source>
        <translation>COS</translation>
    </message>
    <message>
        <source>TAN</source>
        <translation>TAN</translation>
    </message>
    <message>
        <source>最後抹消(Undo)</source>
        <translation>Remove Last Step</translation>
    </message>
    <message>
        <source>標準に戻す</source>
        <translation>Standard Scale</translation>
    </message>
    <message>
        <source>* 2</source>
        <translation>* 2</translation>
    </message>
    <message>
        <source>/ 2</source>
        <translation>/ 2</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>変数</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>文字表示</source>
        <translation>Show Labels</translation>
    </message>
    <message>
        <source>座標軸の表示</source>
        <translation>Show Axes</translation>
    </message>
    <message>
        <source>点を大きく表示</source>
        <translation>Large Points</translation>
    </message>
    <message>
        <source>線の幅</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>字の大きさ</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>測定値の桁数</source>
        <translation>Digits of Measurements</translation>
    </message>
    <message>
        <source>作図データの分析</source>
        <translation>Construction Data Report</translation>
    </message>
    <message>
        <source>図をコピー</source>
        <translation>Copy Figure</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>変形(&amp;D)</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>作図(継続)(&amp;C)</source>
        <translation>&amp;Construct</translation>
    </message>
    <message>
        <source>測定(&amp;S)</source>
        <translation>Mea&amp;sure</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑ(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>軌跡(&amp;L)</source>
        <translation>&amp;Locus</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>隠す</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>表示する</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>すべて表示</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>直接操作</source>
        <translation>Direct Manipulation</translation>
    </message>
    <message>
        <source>全体を表示</source>
        <translation>Fit the Figure</translation>
    </message>
    <message>
        <source>数値の位置</source>
        <translation>Number List Position</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Lower Left</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Upper Left</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Upper Right</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Lower Right</translation>
    </message>
    <message>
        <source>オブジェクト一覧</source>
        <translation>Object List</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>「%1」の元にするものが足りません。まず,それを作ってください。</source>
        <translation>There is not enough to construct “%1” from. Construct that first.</translation>
    </message>
    <message>
        <source>数式が長すぎます。%1文字までにしてください。</source>
        <translation>The formula is too long. Keep it to %1 characters.</translation>
    </message>
    <message>
        <source>数式に空の項があります。演算子の前後には x と数の番号を書いてください(例: x1+x2)。</source>
        <translation>The formula has an empty term. Write x and the number of a number on both sides of every operator (for example x1+x2).</translation>
    </message>
    <message>
        <source>数式の「%1」は数を指していません。数は x と番号で書いてください(例: x1)。</source>
        <translation>“%1” in the formula is not a number. Write a number as x and its number (for example x1).</translation>
    </message>
    <message>
        <source>数式の「%1」にあたる数がありません。</source>
        <translation>There is no number for “%1” in the formula.</translation>
    </message>
    <message>
        <source>数式で使える数は%1つまでです。</source>
        <translation>A formula can use at most %1 numbers.</translation>
    </message>
    <message>
        <source>Error in Angle</source>
        <translation>Error in Angle</translation>
    </message>
    <message>
        <source>軌跡を設定する点がありません。まず,それを作ってください。</source>
        <translation>There is no point to set a locus for. Construct one first.</translation>
    </message>
    <message>
        <source>軌跡を設定する直線がありません。まず,それを作ってください。</source>
        <translation>There is no line to set a locus for. Construct one first.</translation>
    </message>
    <message>
        <source>軌跡を設定する円がありません。まず,それを作ってください。</source>
        <translation>There is no circle to set a locus for. Construct one first.</translation>
    </message>
    <message>
        <source>%1は%2までです。これ以上は作図できません。</source>
        <translation>%1 are limited to %2. Nothing more can be constructed.</translation>
    </message>
    <message>
        <source>現時点ではｼｽﾃﾑ情報を使用できません</source>
        <translation>System information is not available at present</translation>
    </message>
    <message>
        <source>上書しようとしたファイルは読み取り専用なので,上書できません。ファイル名を変えて,保存し直してください。</source>
        <translation>The file to be overwritten is read-only and cannot be overwritten. Save again under another file name.</translation>
    </message>
    <message>
        <source>%1行目: </source>
        <translation>line %1: </translation>
    </message>
    <message>
        <source>名前か数式に,ファイルに書けない文字があるので保存できません。</source>
        <translation>A name or formula holds characters that a file cannot hold, so the figure cannot be saved.</translation>
    </message>
    <message>
        <source>作図データとして読めません。</source>
        <translation>This is not construction data.</translation>
    </message>
    <message>
        <source>普通のファイルではないので開けません(フォルダ,名前付きパイプ,装置など)。</source>
        <translation>This is not an ordinary file, so it cannot be opened (a folder, a named pipe, a device or the like).</translation>
    </message>
    <message>
        <source>ファイルに書き込めません。保存先のフォルダを確かめてください。</source>
        <translation>The file cannot be written. Check the folder to save in.</translation>
    </message>
    <message>
        <source>ファイルを読めません。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>画像の形式はファイル名の終わりで決まります。.png, .svg, .pdf のどれかで終わる名前にしてください。</source>
        <translation>The end of the file name decides the picture format. Give a name that ends in .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>%1: 画像を書き出せません</source>
        <translation>%1: cannot export the picture</translation>
    </message>
    <message>
        <source>印刷できません</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>このファイルは見つからないので,最近使ったファイルの一覧から外します: </source>
        <translation>This file cannot be found, so it is removed from the recent files: </translation>
    </message>
    <message>
        <source>そろそろ限界ですので,元の画面に戻します</source>
        <translation>The zoom has reached its limit; going back to the standard scale</translation>
    </message>
    <message>
        <source>このフォルダにはファイルを書き込めません。別のフォルダを選んで,保存し直してください。</source>
        <translation>No file can be written in this folder. Choose another folder and save again.</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムなので保存できません。別の場所を選んで,保存し直してください。</source>
        <translation>The file system is read-only, so the figure cannot be saved there. Choose another place and save again.</translation>
    </message>
    <message>
        <source>表示されている点がありません。</source>
        <translation>There is no point shown.</translation>
    </message>
    <message>
        <source>表示されている直線がありません。</source>
        <translation>There is no line shown.</translation>
    </message>
    <message>
        <source>表示されている円がありません。</source>
        <translation>There is no circle shown.</translation>
    </message>
    <message>
        <source>隠れている点はありません。</source>
        <translation>No point is hidden.</translation>
    </message>
    <message>
        <source>隠れている直線はありません。</source>
        <translation>No line is hidden.</translation>
    </message>
    <message>
        <source>隠れている円はありません。</source>
        <translation>No circle is hidden.</translation>
    </message>
    <message>
        <source>名前が空です。</source>
        <translation>The name is empty.</translation>
    </message>
    <message>
        <source>名前は%1文字までです。</source>
        <translation>A name has at most %1 characters.</translation>
    </message>
    <message>
        <source>「%1」という名前の%2はすでにあります。</source>
        <translation>Another %2 is already named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>この名前は元になったものの名前から決まります。元のものの名前を変えてください。</source>
        <translation>This name is made from the names of what the object is built on. Rename those instead.</translation>
    </message>
    <message>
        <source>数値がありません。</source>
        <translation>There are no numbers.</translation>
    </message>
    <message>
        <source>その番号の数値はありません。</source>
        <translation>There is no number with that row.</translation>
    </message>
    <message>
        <source>改行</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>「%1」は作図ファイルに書けないので,名前に使えません。</source>
        <translation>A name cannot hold “%1”: the figure file cannot store it.</translation>
    </message>
</context>
<context>
    <name>Mode</name>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>補助</source>
        <translation>Auxiliary</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>変形</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>ズーム</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>例__読込</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>保存中</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>軌跡</source>
        <translation>Locus</translation>
    </message>
    <message>
        <source>関数選択</source>
        <translation>Function Choice</translation>
    </message>
    <message>
        <source>選択</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>複数選択</source>
        <translation>Multiple Select</translation>
    </message>
    <message>
        <source>選択(作図中)</source>
        <translation>Select (Constructing)</translation>
    </message>
    <message>
        <source>計算中</source>
        <translation>Computing</translation>
    </message>
    <message>
        <source>作図構成</source>
        <translation>Constructing</translation>
    </message>
    <message>
        <source>作図開始</source>
        <translation>Construction Start</translation>
    </message>
    <message>
        <source>測定</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ消去</source>
        <translation>File Delete</translation>
    </message>
    <message>
        <source>数式入力</source>
        <translation>Formula Input</translation>
    </message>
    <message>
        <source>数値変化</source>
        <translation>Number Change</translation>
    </message>
    <message>
        <source>ｻﾌﾞﾒﾆｭｰ</source>
        <translation>Submenu</translation>
    </message>
    <message>
        <source>マクロ</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>図形追加</source>
        <translation>Add Object</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ改名</source>
        <translation>File Rename</translation>
    </message>
    <message>
        <source>点の追加</source>
        <translation>Add Point</translation>
    </message>
</context>
<context>
    <name>NumberDialog</name>
    <message>
        <source>数値の選択</source>
        <translation>Choose a Number</translation>
    </message>
    <message>
        <source>既存の変数から選択する</source>
        <translation>Choose an Existing Number</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新しい変数を追加する</source>
        <translation>Add a New Number</translation>
    </message>
    <message>
        <source>確認 :</source>
        <translation>Value:</translation>
    </message>
</context>
<context>
    <name>ObjectDescription</name>
    <message>
        <source>∠%1%2%3の大きさ(0〜180度)</source>
        <translation>angle %1%2%3 (0° to 180°)</translation>
    </message>
    <message>
        <source>三角形%1%2%3の外心</source>
        <translation>circumcentre of triangle %1%2%3</translation>
    </message>
    <message>
        <source>三角形%1%2%3の内心</source>
        <translation>incentre of triangle %1%2%3</translation>
    </message>
    <message>
        <source>三角形%1%2%3の重心</source>
        <translation>centroid of triangle %1%2%3</translation>
    </message>
    <message>
        <source>三角形%1%2%3の垂心</source>
        <translation>orthocentre of triangle %1%2%3</translation>
    </message>
    <message>
        <source>三角形%1%2%3の頂点%1に対する傍心</source>
        <translation>excentre of triangle %1%2%3 opposite %1</translation>
    </message>
    <message>
        <source>三角形%1%2%3の九点円の中心</source>
        <translation>nine-point centre of triangle %1%2%3</translation>
    </message>
    <message>
        <source>直線%1と直線%2の交点</source>
        <translation>intersection of lines %1 and %2</translation>
    </message>
    <message>
        <source>直線%1と円%2の1つ目の交点</source>
        <translation>first intersection of line %1 and circle %2</translation>
    </message>
    <message>
        <source>直線%1と円%2の2つ目の交点</source>
        <translation>second intersection of line %1 and circle %2</translation>
    </message>
    <message>
        <source>円%1と円%2の1つ目の交点</source>
        <translation>first intersection of circles %1 and %2</translation>
    </message>
    <message>
        <source>円%1と円%2の2つ目の交点</source>
        <translation>second intersection of circles %1 and %2</translation>
    </message>
    <message>
        <source>点%1と点%2を%3:%4に分ける点</source>
        <translation>point dividing %1%2 in the ratio %3:%4</translation>
    </message>
    <message>
        <source>点%1から点%2の向きに延ばし,点%2から%1%2の%3倍の所にある点</source>
        <translation>point on %1%2 extended beyond %2, %3 times %1%2 from %2</translation>
    </message>
    <message>
        <source>点%1を点%2の周りに%3度回転した点</source>
        <translation>%1 rotated about %2 by %3°</translation>
    </message>
    <message>
        <source>点%1の直線%2に関する対称点</source>
        <translation>reflection of %1 in line %2</translation>
    </message>
    <message>
        <source>点%1の点%2に関する対称点</source>
        <translation>reflection of %1 in point %2</translation>
    </message>
    <message>
        <source>点%1の円%2に関する反転</source>
        <translation>inversion of %1 in circle %2</translation>
    </message>
    <message>
        <source>自由な点</source>
        <translation>free point</translation>
    </message>
    <message>
        <source>直線%1上の点</source>
        <translation>point on line %1</translation>
    </message>
    <message>
        <source>座標(%1, %2)の点</source>
        <translation>point at (%1, %2)</translation>
    </message>
    <message>
        <source>点%1と点%2の(複素数としての)和</source>
        <translation>sum of %1 and %2 (as complex numbers)</translation>
    </message>
    <message>
        <source>点%1から点%2を引いた(複素数としての)差</source>
        <translation>%1 minus %2 (as complex numbers)</translation>
    </message>
    <message>
        <source>点%1と点%2の(複素数としての)積</source>
        <translation>product of %1 and %2 (as complex numbers)</translation>
    </message>
    <message>
        <source>点%1を点%2で割った(複素数としての)商</source>
        <translation>%1 divided by %2 (as complex numbers)</translation>
    </message>
    <message>
        <source>点%1の(複素数としての)逆数</source>
        <translation>reciprocal of %1 (as a complex number)</translation>
    </message>
    <message>
        <source>点%1の(複素数としての)%2乗</source>
        <translation>%1 to the power %2 (as a complex number)</translation>
    </message>
    <message>
        <source>点%1と点%2を結ぶ%6</source>
        <translation>%6 joining %1 and %2</translation>
    </message>
    <message>
        <source>点%2を通り直線%1に平行な直線</source>
        <translation>line through %2 parallel to line %1</translation>
    </message>
    <message>
        <source>点%2を通り直線%1に垂直な直線</source>
        <translation>line through %2 perpendicular to line %1</translation>
    </message>
    <message>
        <source>線分%1の垂直二等分線</source>
        <translation>perpendicular bisector of segment %1</translation>
    </message>
    <message>
        <source>点%1を通る円%2の1本目の接線</source>
        <translation>first tangent from %1 to circle %2</translation>
    </message>
    <message>
        <source>点%1を通る円%2の2本目の接線</source>
        <translation>second tangent from %1 to circle %2</translation>
    </message>
    <message>
        <source>円%1と円%2の1本目の共通外接線</source>
        <translation>first outer common tangent of circles %1 and %2</translation>
    </message>
    <message>
        <source>円%1と円%2の2本目の共通外接線</source>
        <translation>second outer common tangent of circles %1 and %2</translation>
    </message>
    <message>
        <source>円%1と円%2の1本目の共通内接線</source>
        <translation>first inner common tangent of circles %1 and %2</translation>
    </message>
    <message>
        <source>円%1と円%2の2本目の共通内接線</source>
        <translation>second inner common tangent of circles %1 and %2</translation>
    </message>
    <message>
        <source>点%1の円%2に関する極線</source>
        <translation>polar of %1 in circle %2</translation>
    </message>
    <message>
        <source>∠%1%2%3の二等分線</source>
        <translation>bisector of angle %1%2%3</translation>
    </message>
    <message>
        <source>∠%1%2%3を%4等分する%5番目の線</source>
        <translation>line %5 of the %4 dividing angle %1%2%3 equally</translation>
    </message>
    <message>
        <source>点%1を中心とする半径%2の円</source>
        <translation>circle with centre %1 and radius %2</translation>
    </message>
    <message>
        <source>点%1を中心とし点%2を通る円</source>
        <translation>circle with centre %1 through %2</translation>
    </message>
    <message>
        <source>点%1,点%2,点%3を通る円</source>
        <translation>circle through %1, %2 and %3</translation>
    </message>
    <message>
        <source>線分%1を直径とする円</source>
        <translation>circle on the diameter %1</translation>
    </message>
    <message>
        <source>三角形%1%2%3の内接円</source>
        <translation>incircle of triangle %1%2%3</translation>
    </message>
    <message>
        <source>三角形%1%2%3の頂点%1に対する傍接円</source>
        <translation>excircle of triangle %1%2%3 opposite %1</translation>
    </message>
    <message>
        <source>三角形%1%2%3の九点円</source>
        <translation>nine-point circle of triangle %1%2%3</translation>
    </message>
    <message>
        <source>点%1と点%2の距離</source>
        <translation>distance between %1 and %2</translation>
    </message>
    <message>
        <source>点%1と直線%2の距離</source>
        <translation>distance between %1 and line %2</translation>
    </message>
    <message>
        <source>点%1と円%2の距離</source>
        <translation>distance between %1 and circle %2</translation>
    </message>
    <message>
        <source>直線%1と直線%2の距離</source>
        <translation>distance between lines %1 and %2</translation>
    </message>
    <message>
        <source>直線%1と円%2の距離</source>
        <translation>distance between line %1 and circle %2</translation>
    </message>
    <message>
        <source>円%1と円%2の距離</source>
        <translation>distance between circles %1 and %2</translation>
    </message>
    <message>
        <source>∠%1%2%3の大きさ(0〜360度)</source>
        <translation>angle %1%2%3 (0° to 360°)</translation>
    </message>
    <message>
        <source>∠%1%2%3の大きさ(-180〜180度)</source>
        <translation>angle %1%2%3 (-180° to 180°)</translation>
    </message>
    <message>
        <source>直線%1と直線%2のなす角</source>
        <translation>angle between lines %1 and %2</translation>
    </message>
    <message>
        <source>三角形%1%2%3の面積</source>
        <translation>area of triangle %1%2%3</translation>
    </message>
    <message>
        <source>三角形%1%2%3の向きつきの面積</source>
        <translation>signed area of triangle %1%2%3</translation>
    </message>
    <message>
        <source>円%1の円周の長さ</source>
        <translation>circumference of circle %1</translation>
    </message>
    <message>
        <source>円%1の半径</source>
        <translation>radius of circle %1</translation>
    </message>
    <message>
        <source>%1度の正弦(sin)</source>
        <translation>sine of %1°</translation>
    </message>
    <message>
        <source>%1度の余弦(cos)</source>
        <translation>cosine of %1°</translation>
    </message>
    <message>
        <source>%1度の正接(tan)</source>
        <translation>tangent of %1°</translation>
    </message>
    <message>
        <source>数式の値</source>
        <translation>value of the formula</translation>
    </message>
    <message>
        <source>円%1上の点</source>
        <translation>point on circle %1</translation>
    </message>
    <message>
        <source>与えられた数</source>
        <translation>given number</translation>
    </message>
</context>
<context>
    <name>ObjectList</name>
    <message>
        <source>%1（非表示）</source>
        <translation>%1 (hidden)</translation>
    </message>
    <message>
        <source>数値%1</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>中心%1 半径%2</source>
        <translation>centre %1, radius %2</translation>
    </message>
    <message>
        <source>%1: %2（存在しない）</source>
        <translation>%1: %2 (does not exist)</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2, %3</translation>
    </message>
</context>
<context>
    <name>OnOffItem</name>
    <message>
        <source>オン</source>
        <translation>on</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>Prompt</name>
    <message>
        <source>%1番目の頂点を選んでください</source>
        <translation>Choose vertex %1</translation>
    </message>
    <message>
        <source>%1を選んでください</source>
        <translation>Choose %1</translation>
    </message>
    <message>
        <source>新しい点を置く位置をクリックしてください</source>
        <translation>Click where the new point goes</translation>
    </message>
    <message>
        <source>動かす点を選んでください</source>
        <translation>Choose the point to move</translation>
    </message>
    <message>
        <source>対象を選んでください</source>
        <translation>Choose the object</translation>
    </message>
    <message>
        <source>点%1は他の点から作図されているので動かせません</source>
        <translation>Point %1 is built from other points and cannot be moved</translation>
    </message>
    <message>
        <source>点%1をドラッグするか、矢印キーで動かしてください</source>
        <translation>Drag point %1, or move it with the arrow keys</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>前回正しく終了しなかったときの図(%1)が残っています。復元しますか。</source>
        <translation>The figure (%1) of a session that did not end properly is still there. Restore it?</translation>
    </message>
    <message>
        <source>図に保存していない変更があります。保存しますか。</source>
        <translation>The figure has changes that are not saved. Save them?</translation>
    </message>
    <message>
        <source>復元する(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>破棄する(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>後で(&amp;L)</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>保存する(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存しない(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>%1を削除すると,それを元にしたほかの%2個の点・直線・円・数値も削除されます。</source>
        <translation>Deleting %1 also deletes %2 other points, lines, circles and numbers built on it.</translation>
    </message>
    <message>
        <source>削除する(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>作図データの分析</source>
        <translation>Construction Data Report</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>三角形の1つ目の頂点</source>
        <translation>the first vertex of the triangle</translation>
    </message>
    <message>
        <source>三角形の2つ目の頂点</source>
        <translation>the second vertex of the triangle</translation>
    </message>
    <message>
        <source>三角形の3つ目の頂点</source>
        <translation>the third vertex of the triangle</translation>
    </message>
    <message>
        <source>角の一方の辺上の点</source>
        <translation>a point on one arm of the angle</translation>
    </message>
    <message>
        <source>角の頂点</source>
        <translation>the vertex of the angle</translation>
    </message>
    <message>
        <source>角のもう一方の辺上の点</source>
        <translation>a point on the other arm of the angle</translation>
    </message>
    <message>
        <source>1つ目の点</source>
        <translation>the first point</translation>
    </message>
    <message>
        <source>2つ目の点</source>
        <translation>the second point</translation>
    </message>
    <message>
        <source>1本目の直線</source>
        <translation>the first line</translation>
    </message>
    <message>
        <source>2本目の直線</source>
        <translation>the second line</translation>
    </message>
    <message>
        <source>1つ目の円</source>
        <translation>the first circle</translation>
    </message>
    <message>
        <source>2つ目の円</source>
        <translation>the second circle</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>the line</translation>
    </message>
    <message>
        <source>円</source>
        <translation>the circle</translation>
    </message>
    <message>
        <source>始点</source>
        <translation>the start point</translation>
    </message>
    <message>
        <source>終点</source>
        <translation>the end point</translation>
    </message>
    <message>
        <source>角度(度)</source>
        <translation>Angle (degrees)</translation>
    </message>
    <message>
        <source>比 m:n の m</source>
        <translation>m of the ratio m:n</translation>
    </message>
    <message>
        <source>比 m:n の n</source>
        <translation>n of the ratio m:n</translation>
    </message>
    <message>
        <source>等分する数</source>
        <translation>Number of equal parts</translation>
    </message>
    <message>
        <source>延長する側の点</source>
        <translation>the point to extend beyond</translation>
    </message>
    <message>
        <source>延長の長さ(2点間を1として)</source>
        <translation>Extension (the distance between the points is 1)</translation>
    </message>
    <message>
        <source>回転する点</source>
        <translation>the point to rotate</translation>
    </message>
    <message>
        <source>回転の中心</source>
        <translation>the centre of rotation</translation>
    </message>
    <message>
        <source>回転角</source>
        <translation>Angle of rotation</translation>
    </message>
    <message>
        <source>移す点</source>
        <translation>the point to reflect</translation>
    </message>
    <message>
        <source>対称の軸</source>
        <translation>the line of reflection</translation>
    </message>
    <message>
        <source>対称の中心</source>
        <translation>the centre of symmetry</translation>
    </message>
    <message>
        <source>反転する点</source>
        <translation>the point to invert</translation>
    </message>
    <message>
        <source>反転の円</source>
        <translation>the circle of inversion</translation>
    </message>
    <message>
        <source>点を置く直線</source>
        <translation>the line to put the point on</translation>
    </message>
    <message>
        <source>x座標</source>
        <translation>x coordinate</translation>
    </message>
    <message>
        <source>y座標</source>
        <translation>y coordinate</translation>
    </message>
    <message>
        <source>引かれる点</source>
        <translation>the point to subtract from</translation>
    </message>
    <message>
        <source>引く点</source>
        <translation>the point to subtract</translation>
    </message>
    <message>
        <source>割られる点</source>
        <translation>the point to divide</translation>
    </message>
    <message>
        <source>割る点</source>
        <translation>the point to divide by</translation>
    </message>
    <message>
        <source>点</source>
        <translation>the point</translation>
    </message>
    <message>
        <source>指数</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>平行にする直線</source>
        <translation>the line to be parallel to</translation>
    </message>
    <message>
        <source>通る点</source>
        <translation>the point it passes through</translation>
    </message>
    <message>
        <source>垂直にする直線</source>
        <translation>the line to be perpendicular to</translation>
    </message>
    <message>
        <source>線分</source>
        <translation>the segment</translation>
    </message>
    <message>
        <source>極</source>
        <translation>the pole</translation>
    </message>
    <message>
        <source>頂点の数</source>
        <translation>Number of vertices</translation>
    </message>
    <message>
        <source>一辺の始点</source>
        <translation>the first end of a side</translation>
    </message>
    <message>
        <source>一辺の終点</source>
        <translation>the second end of a side</translation>
    </message>
    <message>
        <source>中心となる点</source>
        <translation>the centre</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>円が通る点</source>
        <translation>a point on the circle</translation>
    </message>
    <message>
        <source>円が通る1つ目の点</source>
        <translation>the first point on the circle</translation>
    </message>
    <message>
        <source>円が通る2つ目の点</source>
        <translation>the second point on the circle</translation>
    </message>
    <message>
        <source>円が通る3つ目の点</source>
        <translation>the third point on the circle</translation>
    </message>
    <message>
        <source>直径とする線分</source>
        <translation>the segment that is the diameter</translation>
    </message>
    <message>
        <source>点を置く円</source>
        <translation>the circle to put the point on</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>変数%1</source>
        <translation>Number %1</translation>
    </message>
    <message>
        <source>点%1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>直線%1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>円%1</source>
        <translation>Circle %1</translation>
    </message>
    <message>
        <source>軌</source>
        <translation>Locus</translation>
    </message>
    <message>
        <source>×軌</source>
        <translation>No locus</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>ディスクの空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限を超えます</source>
        <translation>the disk quota would be exceeded</translation>
    </message>
    <message>
        <source>ファイルの大きさの上限を超えます</source>
        <translation>the file size limit would be exceeded</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access is not permitted</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>ファイルかフォルダがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>途中の名前がフォルダではありません</source>
        <translation>a name on the way is not a folder</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>input/output error</translation>
    </message>
</context>
</TS>
