#pragma once
// The window caption and the status panels that show the mode, the file
// and the locus switch.
namespace zuzever {

struct App;

inline constexpr const char* kCaptionPrefix = "Zuzever - ";

// The status panels: mode, file, locus switch, object offered by picking,
// what the waiting command wants next.
constexpr int kModePanel = 1;
constexpr int kFilePanel = 2;
constexpr int kLocusPanel = 3;
constexpr int kCandidatePanel = 4;
constexpr int kPromptPanel = 5;

// Caption, panels 1 to 3, the prompt and the menu check marks; panel 4
// belongs to picking.
void RefreshStatus(App& app);

}  // namespace zuzever
