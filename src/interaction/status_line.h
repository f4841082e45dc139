#pragma once
// The window caption and the status panels that show the mode, the file
// and the locus switch.
namespace zuzever {

struct App;

inline constexpr const char* kCaptionPrefix = "Zuzever - ";

// Caption, panels 1 to 3 and the menu check marks; panel 4 belongs to
// picking.
void RefreshStatus(App& app);

}  // namespace zuzever
