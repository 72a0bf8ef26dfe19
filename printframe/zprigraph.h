// The graph-data export dialog "グラフデータ出力" (ZPriGraph): writes the data behind the current
// pond's level-area-volume graph and its flood-routing graph to CSV files chosen in save dialogs.
// GraphExport holds the rules without widgets; GraphExportForm (zprigraphform.h) is the window.
#pragma once

#include <functional>
#include <string>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

inline const std::string kGraphExportCaption = "グラフデータ出力";
inline const std::string kGraphExportTitle = "グラフデータのファイル出力";
inline const std::string kGraphExportText =
    "水位－容量グラフ及び洪水調節計算結果(雨量・水位・流量)グラフのデータをファイルに出力します。"
    "　　　　　　　　　　　　　　　　　　　　　Excel等で読み込んでグラフ化できます。";
inline const std::string kHvGraphCaption = "○水位－容量グラフデータ出力(CSV形式)";
inline const std::string kFloodGraphCaption = "○洪水調節計算結果グラフデータ出力(CSV形式)";
inline const std::string kSaveCaption = "保存";
inline const std::string kSavedCaption = "済み";
inline const std::string kNoGraphData = "グラフデータがありません";
inline const std::string kGraphWriteFailed = "グラフデータファイルを保存できませんでした";
inline const std::string kGraphExportNotReady = "グラフデータの出力はまだ用意されていません";
inline const std::string kGraphSaveTitle = "グラフデータファイルの保存";
inline const std::string kGraphCsvFilter = "ﾃﾞｰﾀﾌｧｲﾙ(*.csv)|*.csv|全てのﾌｧｲﾙ(*.*)|*.*";

// The suffixes of the two files.
inline const std::string kHvGraphSuffix = "_hfvgraph.csv";
inline const std::string kFloodGraphSuffix = "_kozuigraph.csv";
inline const std::string kLateralGraphSuffix = "_yokograph.csv";

// GraphDataExport kinds.
inline constexpr int kGraphHv = 1;     // level-area-volume curve to HvGraphCsvPath
inline constexpr int kGraphFlood = 2;  // flood-routing curves to FloodGraphCsvPath

// Writes the CSV of kind kGraphHv or kGraphFlood to the path the model holds for it; false (and a
// reason) when the file could not be written.
using GraphDataWriter = std::function<bool(Model& m, int kind, std::string* error)>;

// The program's GraphDataWriter: the files of the current pond (CurStage, CurPond) through
// report::GraphDataExport. The flood-routing curves of a pond of the first product mode come from
// the routing result tables, which hold the pond routed or printed last: the current pond's stored
// results are read back into them first (when it has none, the tables stay as they are); a result
// file its reader refuses writes nothing, and the reader's message (StageResultRefusal) is the reason.
bool WriteGraphData(Model& m, int kind, std::string* error);

// The proposed CSV path for the remembered path (or data file) `path`: its folder as it is, then
// the file-name part before its first "." (a remembered name first loses `suffix` and what
// follows), then `suffix`. "/d/Pond.v2.dat" gives "/d/Pond_hfvgraph.csv".
std::string GraphCsvProposal(const std::string& path, const std::string& suffix);

class GraphExport {
public:
    // `writer` empty: the export is not available yet (a save says so before it asks for a file,
    // and changes nothing).
    GraphExport(Model& m, Prompt& prompt, FileChooser& files, GraphDataWriter writer);

    void open();         // GraphDataSaved 0 -> 1
    void save(int kind);  // "保存" of kGraphHv or kGraphFlood
    void back();          // "戻る": GraphDataSaved 0
    bool done(int kind) const { return kind == kGraphHv ? hvDone_ : floodDone_; }
    std::string suffix(int kind) const;

private:
    Model& m_;
    Prompt& prompt_;
    FileChooser& files_;
    GraphDataWriter writer_;
    bool hvDone_ = false;
    bool floodDone_ = false;
};

}  // namespace kelvo::gui
