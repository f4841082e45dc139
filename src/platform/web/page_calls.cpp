/*
 * Defines, with Emscripten's EM_JS and EM_ASYNC_JS, the JavaScript functions through which the C++
 * side reaches Module.page, and the zuzever::page wrappers that call them. Strings travel as UTF-8
 * pointers read with UTF8ToString. Texts coming back are made by Module.newText and returned as
 * char pointers. The dialog functions are EM_ASYNC_JS, so the C++ caller waits until the page's
 * promise settles. Beep, panels, caption, windows, report text, download, print, copy and text
 * runs are plain synchronous calls.
 */
#include "platform/web/page_calls.h"

#include <emscripten.h>

// The bodies only pass the call on to the page's object: what the page
// does lives in its own modules.

EM_JS(void, zv_page_beep, (), { Module.page.beep(); });
EM_ASYNC_JS(void, zv_page_message, (const char* text), {
  await Module.page.message(UTF8ToString(text));
});
// The buttons arrive as one string with character 31 between them and are split back into an
// array; the page's answer comes back as an int.
EM_ASYNC_JS(int, zv_page_question, (const char* text, const char* buttons), {
  return await Module.page.question(UTF8ToString(text), UTF8ToString(buttons).split(String.fromCharCode(31)));
});
EM_ASYNC_JS(char*, zv_page_input, (const char* prompt, const char* title, const char* text), {
  const typed = await Module.page.input(UTF8ToString(prompt), UTF8ToString(title), UTF8ToString(text));
  return Module.newText(typed);
});
EM_ASYNC_JS(int, zv_page_colour, (int current, bool for_locus), {
  return await Module.page.colour(current, for_locus);
});
EM_ASYNC_JS(char*, zv_page_pick_file, (), { return Module.newText(await Module.page.pickFile()); });
EM_ASYNC_JS(char*, zv_page_save_name, (const char* suggested), {
  return Module.newText(await Module.page.saveName(UTF8ToString(suggested)));
});
// Packs the choice as the area flag ('1' or '0'), character 31, then the name. A falsy result from
// the page passes through && unchanged to Module.newText.
EM_ASYNC_JS(char*, zv_page_picture_name, (const char* suggested, int area_only), {
  const chosen = await Module.page.pictureName(UTF8ToString(suggested), !!area_only);
  return Module.newText(chosen && `${chosen.areaOnly ? 1 : 0}${String.fromCharCode(31)}${chosen.name}`);
});
EM_JS(void, zv_page_panel, (int panel, const char* text), {
  Module.page.setPanel(panel, UTF8ToString(text));
});
EM_JS(void, zv_page_panel_raised, (int panel, int raised), {
  Module.page.setPanelRaised(panel, !!raised);
});
EM_JS(void, zv_page_caption, (const char* caption), { Module.page.setCaption(UTF8ToString(caption)); });
EM_JS(void, zv_page_show_window, (const char* name), { Module.page.showWindow(UTF8ToString(name)); });
EM_JS(void, zv_page_hide_window, (const char* name), { Module.page.hideWindow(UTF8ToString(name)); });
EM_JS(void, zv_page_report_text, (const char* text), { Module.page.setReportText(UTF8ToString(text)); });
EM_JS(void, zv_page_download, (const char* path), { Module.page.download(UTF8ToString(path)); });
EM_JS(void, zv_page_print_image, (const char* path), { Module.page.printImage(UTF8ToString(path)); });
EM_JS(void, zv_page_copy_image, (const char* path), { Module.page.copyImage(UTF8ToString(path)); });
EM_JS(int*, zv_page_text_runs, (const char* text, double size), {
  const runs = Module.page.textRuns(UTF8ToString(text), size);
  const address = _malloc(4 * (runs.length + 1));
  HEAP32[address >> 2] = runs.length / 3;
  HEAP32.set(runs, (address >> 2) + 1);
  return address;
});

namespace zuzever::page {

void Beep() { zv_page_beep(); }
void ShowMessage(const char* text) { zv_page_message(text); }
int AskQuestion(const char* text, const char* buttons) { return zv_page_question(text, buttons); }
char* AskInput(const char* prompt, const char* title, const char* default_text) {
  return zv_page_input(prompt, title, default_text);
}
int AskColour(int current, bool for_locus) { return zv_page_colour(current, for_locus); }
char* PickFile() { return zv_page_pick_file(); }
char* AskSaveName(const char* suggested) { return zv_page_save_name(suggested); }
// The bool crosses to JavaScript as 0 or 1, and the page side turns it back with !!.
char* AskPictureName(const char* suggested, bool figure_area_only) {
  return zv_page_picture_name(suggested, figure_area_only ? 1 : 0);
}
void SetPanel(int panel, const char* text) { zv_page_panel(panel, text); }
void SetPanelRaised(int panel, bool raised) { zv_page_panel_raised(panel, raised ? 1 : 0); }
void SetCaption(const char* caption) { zv_page_caption(caption); }
void ShowWindow(const char* name) { zv_page_show_window(name); }
void HideWindow(const char* name) { zv_page_hide_window(name); }
void SetReportText(const char* text) { zv_page_report_text(text); }
void Download(const char* path) { zv_page_download(path); }
void PrintImage(const char* path) { zv_page_print_image(path); }
void CopyImage(const char* path) { zv_page_copy_image(path); }
// Returns the block built by zv_page_text_runs: its count first, then the runs.
int* TextRuns(const char* text, double pixel_size) { return zv_page_text_runs(text, pixel_size); }

}  // namespace zuzever::page
