#pragma once
// The page's side of the platform: functions of the JavaScript object the
// page hands the module as `page`. Those that wait for the user suspend the
// module until the page answers. Texts pass as UTF-8; a text that comes
// back is allocated with malloc and belongs to the caller.
namespace zuzever::page {

// Between the fields and the records of a list the page is given.
inline constexpr char kFieldSeparator = '\x1f';
inline constexpr char kRecordSeparator = '\x1e';

void Beep();
// Wait for the user.
void ShowMessage(const char* text);
// The index of the button pressed; `buttons` are joined by kFieldSeparator.
int AskQuestion(const char* text, const char* buttons);
// Null when cancelled.
char* AskInput(const char* prompt, const char* title, const char* default_text);
// A palette number, or -1 when cancelled; for a locus 0 (none) is offered
// too, for an object only the colours it can be drawn in.
int AskColour(int current, bool for_locus);
// The path of the file the user picked, copied into the module's files.
char* PickFile();
// A file name to save under, in the module's current folder.
char* AskSaveName(const char* suggested);
// A picture's file name with the choice of the figure's area only, as
// "1" or "0", kFieldSeparator, the name.
char* AskPictureName(const char* suggested, bool figure_area_only);

void SetPanel(int panel, const char* text);
void SetPanelRaised(int panel, bool raised);
void SetCaption(const char* caption);
// The windows by name: LMSelNum, NewConstchk, LMfrmAbout, TextViewer.
void ShowWindow(const char* name);
void HideWindow(const char* name);
void SetReportText(const char* text);
// Hands a file of the module's to the browser to keep.
void Download(const char* path);
// The browser's print dialog for an image file of the module's.
void PrintImage(const char* path);
// An image file of the module's on the clipboard.
void CopyImage(const char* path);

// The runs of set pixels of a text in the canvas font, as
// [count, x, y, length, x, y, length, ...], x and y from the text's
// top-left corner; malloc'd.
int* TextRuns(const char* text, double pixel_size);

}  // namespace zuzever::page
