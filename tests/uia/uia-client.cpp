// SPDX-License-Identifier: GPL-3.0-or-later
// A UI Automation client: prints what a Windows screen reader is given of the
// program's windows, and the events it hears from them. See tests/uia/README.
//
//   uia-client [OPTIONS] [TITLE]...
//       prints the tree of each visible top-level window whose title holds
//       one of the TITLEs (or of the process given), one line per element
//   uia-client --focus
//       prints the element GetFocusedElement answers
//   uia-client --probe [OPTIONS] TITLE
//       prints the answer of each of the calls a screen reader makes, on
//       the first window whose title holds TITLE and on a few elements of it
//   uia-client --watch SECONDS [OPTIONS] [TITLE]...
//       prints the events that arrive within SECONDS, and the focus as
//       GetFocusedElement and the elements' HasKeyboardFocus tell it
//   uia-client --follow [--quiet MS] [--wait SECONDS] TITLE
//       follows the focus through a walk by keyboard that another process
//       drives. It listens from before the window shows ("TIME\tlistening"
//       says so; --wait is how long it waits for the window), prints the
//       events as --watch does but with the element in short, a focus
//       change as "TIME\tfocus\tELEMENT" (then its help text and full
//       description, if any), and reads commands from standard input, one
//       a line. "settle" waits until the program has handled the keys sent
//       to it and gone quiet (see settle(); MS, 500 by default, is the
//       pause that must pass without an event), then prints
//       "TIME\tsettled\tELEMENT\tN rounds", ELEMENT being the one that last
//       got the focus, as it is by then; or "TIME\tunsettled\t..." when the
//       program did not go quiet within a minute. "end", or the end of the
//       input, ends. ELEMENT is the control type and the quoted name, a
//       list item's followed by its list's: ListItem "абулия" in List
//       "Изрази отляво". Under Wine, GetFocusedElement answers the desktop,
//       but the focus changes come as events.
//   Options:
//       --process NAME   the windows of the processes NAME (vomar.exe, say)
//       --wait SECONDS   waits that long for the windows to show
//       --view raw|control|content   the walker: raw (the default) walks
//                        with CreateTreeWalker(CreateTrueCondition()), the
//                        raw view's own condition, as Wine has none of the
//                        stock walkers; control and content take the stock
//                        walkers of those views
//       --more           more columns: automation id, class name,
//                        focusable, toggle, expand/collapse, live setting
//
// A tree line is tab-separated: depth, the control type indented by depth,
// name, help text, value, enabled, selected, focused (then --more's). Text
// is UTF-8 with tab, line end and backslash escaped as \t, \n, \r and \\.
// In a pattern's column (value, selected, toggle, expand) "-" is an element
// without the pattern, "?" one with it whose state cannot be read, "n/a"
// one of which it cannot be told; a flag that cannot be read is "n/a".
// The windows come in the order of their titles, so a run is comparable to
// another. Status: 0, 1 when a call failed or no window matched, 2 for a
// wrong command line.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <initguid.h>
#include <ole2.h>
#include <oleauto.h>
#include <uiautomation.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// Output ------------------------------------------------------------------

CRITICAL_SECTION outputLock;
const DWORD started = GetTickCount();

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring escaped(const std::wstring &text)
{
    std::wstring out;
    for (wchar_t c : text) {
        switch (c) {
        case L'\t': out += L"\\t"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\\': out += L"\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

// Writes one line as UTF-8 bytes: Wine's C runtime, in the C locale, writes
// nothing of wide Cyrillic text.
void emit(const std::wstring &line)
{
    std::string bytes = utf8(line) + "\n";
    EnterCriticalSection(&outputLock);
    fwrite(bytes.data(), 1, bytes.size(), stdout);
    fflush(stdout);
    LeaveCriticalSection(&outputLock);
}

std::wstring hresultName(HRESULT hr)
{
    static const struct
    {
        HRESULT hr;
        const wchar_t *name;
    } names[] = {
        {S_OK, L"S_OK"},
        {S_FALSE, L"S_FALSE"},
        {E_NOTIMPL, L"E_NOTIMPL"},
        {E_INVALIDARG, L"E_INVALIDARG"},
        {E_POINTER, L"E_POINTER"},
        {E_FAIL, L"E_FAIL"},
        {E_NOINTERFACE, L"E_NOINTERFACE"},
        {HRESULT(UIA_E_ELEMENTNOTAVAILABLE), L"UIA_E_ELEMENTNOTAVAILABLE"},
        {HRESULT(UIA_E_ELEMENTNOTENABLED), L"UIA_E_ELEMENTNOTENABLED"},
        {HRESULT(UIA_E_NOTSUPPORTED), L"UIA_E_NOTSUPPORTED"},
    };
    for (const auto &name : names)
        if (name.hr == hr)
            return name.name;
    wchar_t text[16];
    swprintf(text, 16, L"0x%08lx", static_cast<unsigned long>(hr));
    return text;
}

void note(const std::wstring &text)
{
    emit(L"# " + text);
}

// Names of UI Automation's numbers ----------------------------------------

const wchar_t *const controlTypes[] = {
    L"Button", L"Calendar", L"CheckBox", L"ComboBox", L"Edit", L"Hyperlink", L"Image", L"ListItem",
    L"List", L"Menu", L"MenuBar", L"MenuItem", L"ProgressBar", L"RadioButton", L"ScrollBar", L"Slider",
    L"Spinner", L"StatusBar", L"Tab", L"TabItem", L"Text", L"ToolBar", L"ToolTip", L"Tree", L"TreeItem",
    L"Custom", L"Group", L"Thumb", L"DataGrid", L"DataItem", L"Document", L"SplitButton", L"Window",
    L"Pane", L"Header", L"HeaderItem", L"Table", L"TitleBar", L"Separator", L"SemanticZoom", L"AppBar",
};

std::wstring controlTypeName(CONTROLTYPEID id)
{
    int index = id - UIA_ButtonControlTypeId;
    if (index >= 0 && index < int(sizeof controlTypes / sizeof *controlTypes))
        return controlTypes[index];
    return L"ControlType" + std::to_wstring(id);
}

struct Named
{
    int id;
    const wchar_t *name;
};

// The events a screen reader listens to, as the watch registers them.
const Named watchedEvents[] = {
    {UIA_LiveRegionChangedEventId, L"LiveRegionChanged"},
    {UIA_Text_TextChangedEventId, L"Text_TextChanged"},
    {UIA_Text_TextSelectionChangedEventId, L"Text_TextSelectionChanged"},
    {UIA_SelectionItem_ElementSelectedEventId, L"SelectionItem_ElementSelected"},
    {UIA_SelectionItem_ElementAddedToSelectionEventId, L"SelectionItem_ElementAddedToSelection"},
    {UIA_SelectionItem_ElementRemovedFromSelectionEventId, L"SelectionItem_ElementRemovedFromSelection"},
    {UIA_Selection_InvalidatedEventId, L"Selection_Invalidated"},
    {UIA_Invoke_InvokedEventId, L"Invoke_Invoked"},
    {UIA_Window_WindowOpenedEventId, L"Window_WindowOpened"},
    {UIA_Window_WindowClosedEventId, L"Window_WindowClosed"},
    {UIA_MenuOpenedEventId, L"MenuOpened"},
    {UIA_MenuClosedEventId, L"MenuClosed"},
    {UIA_MenuModeStartEventId, L"MenuModeStart"},
    {UIA_MenuModeEndEventId, L"MenuModeEnd"},
    {UIA_SystemAlertEventId, L"SystemAlert"},
    {UIA_ToolTipOpenedEventId, L"ToolTipOpened"},
    {UIA_NotificationEventId, L"Notification"},
    {UIA_LayoutInvalidatedEventId, L"LayoutInvalidated"},
};

const Named watchedProperties[] = {
    {UIA_NamePropertyId, L"Name"},
    {UIA_ValueValuePropertyId, L"Value"},
    {UIA_RangeValueValuePropertyId, L"RangeValue"},
    {UIA_HasKeyboardFocusPropertyId, L"HasKeyboardFocus"},
    {UIA_SelectionItemIsSelectedPropertyId, L"IsSelected"},
    {UIA_ToggleToggleStatePropertyId, L"ToggleState"},
    {UIA_IsEnabledPropertyId, L"IsEnabled"},
    {UIA_HelpTextPropertyId, L"HelpText"},
};

std::wstring nameOf(const Named *table, size_t count, int id)
{
    for (size_t i = 0; i < count; ++i)
        if (table[i].id == id)
            return table[i].name;
    return std::to_wstring(id);
}

// Reading an element ------------------------------------------------------

IUIAutomation *automation;

struct Variant
{
    VARIANT v;
    Variant() { VariantInit(&v); }
    ~Variant() { VariantClear(&v); }
    Variant(const Variant &) = delete;
    Variant &operator=(const Variant &) = delete;
};

// What asking for a property gave: its value; that the element has none
// (an empty value, or the "not supported" one); or no answer at all, as
// when the client side of UI Automation cannot read that property.
enum class Read { Value, None, Unreadable };

// Every property is read by GetCurrentPropertyValueEx, the patterns' too:
// Wine answers GetCurrentPropertyValue, GetCurrentPattern and most of the
// get_Current... properties with E_NOTIMPL.
Read property(IUIAutomationElement *element, PROPERTYID id, Variant &value)
{
    if (FAILED(element->GetCurrentPropertyValueEx(id, FALSE, &value.v)))
        return Read::Unreadable;
    return value.v.vt == VT_EMPTY || value.v.vt == VT_UNKNOWN ? Read::None : Read::Value;
}

// A yes-or-no property: 1, 0, or -1 when it cannot be read.
int flag(IUIAutomationElement *element, PROPERTYID id)
{
    Variant value;
    switch (property(element, id, value)) {
    case Read::Unreadable: return -1;
    case Read::None: return 0;
    default: return value.v.vt == VT_BOOL && value.v.boolVal == VARIANT_TRUE;
    }
}

std::wstring text(IUIAutomationElement *element, PROPERTYID id)
{
    Variant value;
    if (property(element, id, value) != Read::Value || value.v.vt != VT_BSTR || !value.v.bstrVal)
        return {};
    return std::wstring(value.v.bstrVal, SysStringLen(value.v.bstrVal));
}

std::wstring number(double value)
{
    wchar_t out[64];
    swprintf(out, 64, L"%g", value);
    return out;
}

// A number, or "?" when it cannot be read.
std::wstring numberOf(IUIAutomationElement *element, PROPERTYID id)
{
    Variant value;
    if (property(element, id, value) != Read::Value)
        return L"?";
    if (value.v.vt == VT_R8)
        return number(value.v.dblVal);
    if (value.v.vt == VT_I4)
        return number(value.v.lVal);
    return L"?";
}

int integer(IUIAutomationElement *element, PROPERTYID id, int otherwise)
{
    Variant value;
    if (property(element, id, value) == Read::Value && value.v.vt == VT_I4)
        return value.v.lVal;
    return otherwise;
}

// Whether the element has a pattern, from its Is...PatternAvailable
// property: 1, 0, or -1 when that cannot be read. Wine reads none of those
// properties, but the Value pattern's IsReadOnly, which tells the pattern
// is there.
int hasPattern(IUIAutomationElement *element, PROPERTYID available)
{
    int has = flag(element, available);
    if (has < 0 && available == UIA_IsValuePatternAvailablePropertyId) {
        Variant readOnly;
        if (property(element, UIA_ValueIsReadOnlyPropertyId, readOnly) == Read::Value)
            return 1;
    }
    return has;
}

// A column of a pattern's state: "-" when the element has not the pattern,
// "n/a" when whether it has cannot be read, "?" when it has but its state
// cannot be read, else the state.
std::wstring patternColumn(int has, const std::wstring &state)
{
    if (has < 0)
        return L"n/a";
    if (!has)
        return L"-";
    return state.empty() ? L"?" : state;
}

// The value column: the Value pattern's text, the RangeValue pattern's
// number with its range, or both.
std::wstring valueOf(IUIAutomationElement *element)
{
    std::vector<std::wstring> parts;
    int value = hasPattern(element, UIA_IsValuePatternAvailablePropertyId);
    if (value > 0) {
        Variant text;
        parts.push_back(property(element, UIA_ValueValuePropertyId, text) == Read::Unreadable ? L"?"
                        : text.v.vt == VT_BSTR && text.v.bstrVal
                            ? escaped(std::wstring(text.v.bstrVal, SysStringLen(text.v.bstrVal)))
                            : L"");
    }
    int range = hasPattern(element, UIA_IsRangeValuePatternAvailablePropertyId);
    if (range > 0)
        parts.push_back(numberOf(element, UIA_RangeValueValuePropertyId) + L" ["
                        + numberOf(element, UIA_RangeValueMinimumPropertyId) + L".."
                        + numberOf(element, UIA_RangeValueMaximumPropertyId) + L"]");
    if (parts.empty())
        return value < 0 || range < 0 ? L"n/a" : L"-";
    std::wstring out = parts[0];
    for (size_t i = 1; i < parts.size(); ++i)
        out += L" ; " + parts[i];
    return out;
}

std::wstring selectedOf(IUIAutomationElement *element)
{
    int has = hasPattern(element, UIA_IsSelectionItemPatternAvailablePropertyId);
    int selected = has > 0 ? flag(element, UIA_SelectionItemIsSelectedPropertyId) : -1;
    return patternColumn(has, selected < 0 ? L"" : selected ? L"selected" : L"not-selected");
}

// The column of a pattern whose state is one of a few numbers, by its name.
std::wstring namedStateOf(IUIAutomationElement *element, PROPERTYID available, PROPERTYID state,
                          std::initializer_list<std::pair<int, const wchar_t *>> names)
{
    int has = hasPattern(element, available);
    int value = has > 0 ? integer(element, state, -1) : -1;
    for (const auto &[number, name] : names)
        if (number == value)
            return name;
    return patternColumn(has, L"");
}

std::wstring toggleOf(IUIAutomationElement *element)
{
    return namedStateOf(element, UIA_IsTogglePatternAvailablePropertyId, UIA_ToggleToggleStatePropertyId,
                        {{ToggleState_Off, L"off"}, {ToggleState_On, L"on"}, {ToggleState_Indeterminate, L"indeterminate"}});
}

std::wstring expandOf(IUIAutomationElement *element)
{
    return namedStateOf(element, UIA_IsExpandCollapsePatternAvailablePropertyId,
                        UIA_ExpandCollapseExpandCollapseStatePropertyId,
                        {{ExpandCollapseState_Collapsed, L"collapsed"},
                         {ExpandCollapseState_Expanded, L"expanded"},
                         {ExpandCollapseState_PartiallyExpanded, L"partially-expanded"},
                         {ExpandCollapseState_LeafNode, L"leaf"}});
}

std::wstring liveOf(IUIAutomationElement *element)
{
    switch (integer(element, UIA_LiveSettingPropertyId, Off)) {
    case Polite: return L"polite";
    case Assertive: return L"assertive";
    default: return L"-";
    }
}

// A yes-or-no column: its word for yes, "-" for no, "n/a" when unreadable.
std::wstring flagColumn(IUIAutomationElement *element, PROPERTYID id, const wchar_t *yes, const wchar_t *no = L"-")
{
    int value = flag(element, id);
    return value < 0 ? L"n/a" : value ? yes : no;
}

bool more = false;

// The columns after the depth, as a tree line and an event line show them.
std::wstring describe(IUIAutomationElement *element)
{
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    std::wstring line = controlTypeName(type) + L"\t" + escaped(text(element, UIA_NamePropertyId)) + L"\t"
        + escaped(text(element, UIA_HelpTextPropertyId)) + L"\t" + valueOf(element) + L"\t"
        + flagColumn(element, UIA_IsEnabledPropertyId, L"enabled", L"disabled") + L"\t" + selectedOf(element)
        + L"\t" + flagColumn(element, UIA_HasKeyboardFocusPropertyId, L"focused");
    if (more)
        line += L"\t" + escaped(text(element, UIA_AutomationIdPropertyId)) + L"\t"
            + escaped(text(element, UIA_ClassNamePropertyId)) + L"\t"
            + flagColumn(element, UIA_IsKeyboardFocusablePropertyId, L"focusable") + L"\t" + toggleOf(element)
            + L"\t" + expandOf(element) + L"\t" + liveOf(element);
    return line;
}

// Walking a tree ----------------------------------------------------------

IUIAutomationTreeWalker *walker;
const int deepest = 64;
int elementsLeft = 20000; // against a provider whose tree never ends

void printTree(IUIAutomationElement *element, int depth)
{
    if (--elementsLeft < 0)
        return;
    std::wstring columns = describe(element);
    emit(std::to_wstring(depth) + L"\t" + std::wstring(2 * depth, L' ') + columns);
    if (depth >= deepest)
        return;
    IUIAutomationElement *child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        printTree(child, depth + 1);
        IUIAutomationElement *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

// The walker for --view: Wine answers the stock walkers with E_NOTIMPL, so
// the raw view is walked with a walker of the raw view's own condition.
HRESULT makeWalker(const std::wstring &view)
{
    if (view == L"control")
        return automation->get_ControlViewWalker(&walker);
    if (view == L"content")
        return automation->get_ContentViewWalker(&walker);
    IUIAutomationCondition *condition = nullptr;
    HRESULT hr = automation->CreateTrueCondition(&condition);
    if (FAILED(hr))
        return hr;
    hr = automation->CreateTreeWalker(condition, &walker);
    condition->Release();
    return hr;
}

// Choosing windows ---------------------------------------------------------

struct Choice
{
    std::vector<std::wstring> titles;
    std::wstring process;
};

struct Window
{
    HWND handle;
    std::wstring title;
};

std::wstring lower(std::wstring text)
{
    CharLowerBuffW(text.data(), DWORD(text.size()));
    return text;
}

std::wstring processName(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!process)
        return {};
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    std::wstring name;
    if (QueryFullProcessImageNameW(process, 0, path, &size)) {
        name.assign(path, size);
        size_t slash = name.find_last_of(L"\\/");
        if (slash != std::wstring::npos)
            name.erase(0, slash + 1);
    }
    CloseHandle(process);
    return name;
}

BOOL CALLBACK collectWindow(HWND window, LPARAM found)
{
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t title[512];
    int length = GetWindowTextW(window, title, 512);
    reinterpret_cast<std::vector<Window> *>(found)->push_back({window, std::wstring(title, length)});
    return TRUE;
}

std::vector<Window> chosenWindows(const Choice &choice)
{
    std::vector<Window> all, chosen;
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&all));
    for (const Window &window : all) {
        bool titled = choice.titles.empty();
        for (const std::wstring &title : choice.titles)
            titled = titled || window.title.find(title) != std::wstring::npos;
        if (titled && (choice.process.empty() || lower(processName(window.handle)) == lower(choice.process)))
            chosen.push_back(window);
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Window &a, const Window &b) { return a.title < b.title; });
    return chosen;
}

// Whether each title has a window (with no title, whether any window does).
bool allFound(const Choice &choice, const std::vector<Window> &windows)
{
    if (choice.titles.empty())
        return !windows.empty();
    for (const std::wstring &title : choice.titles) {
        bool found = false;
        for (const Window &window : windows)
            found = found || window.title.find(title) != std::wstring::npos;
        if (!found)
            return false;
    }
    return true;
}

std::vector<Window> waitForWindows(const Choice &choice, double seconds)
{
    DWORD deadline = GetTickCount() + DWORD(seconds * 1000);
    std::vector<Window> windows = chosenWindows(choice);
    while (!allFound(choice, windows) && LONG(deadline - GetTickCount()) > 0) {
        Sleep(200);
        windows = chosenWindows(choice);
    }
    return windows;
}

// Events --------------------------------------------------------------------

std::wstring stamp()
{
    wchar_t out[32];
    swprintf(out, 32, L"%.1f", (GetTickCount() - started) / 1000.0);
    return out;
}

std::wstring variantText(const VARIANT &value)
{
    switch (value.vt) {
    case VT_EMPTY: return L"(empty)";
    case VT_BSTR: return escaped(value.bstrVal ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"");
    case VT_BOOL: return value.boolVal ? L"true" : L"false";
    case VT_I4: return std::to_wstring(value.lVal);
    case VT_R8: return number(value.dblVal);
    default: return L"(type " + std::to_wstring(value.vt) + L")";
    }
}

// An element in short: its control type and quoted name.
std::wstring brief(IUIAutomationElement *element)
{
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    return controlTypeName(type) + L" \"" + escaped(text(element, UIA_NamePropertyId)) + L"\"";
}

// An event's line: the element described, or, as --follow prints it, in
// short, so that it keeps up with the program.
bool following = false;

void eventLine(const std::wstring &what, IUIAutomationElement *sender)
{
    emit(stamp() + L"\t" + what + L"\t"
         + (!sender ? L"(no element)" : following ? brief(sender) : describe(sender)));
}

// The element that got the focus, in short, a list item with its list: a
// screen reader names both.
std::wstring focusBrief(IUIAutomationElement *element)
{
    if (!element)
        return L"(no element)";
    std::wstring line = brief(element);
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    if (type == UIA_ListItemControlTypeId) {
        IUIAutomationElement *parent = nullptr;
        walker->GetParentElement(element, &parent);
        if (parent) {
            line += L" in " + brief(parent);
            parent->Release();
        }
    }
    return line;
}

// The window handle of the top-level window an element is in: the
// ancestor, or the element itself, whose parent is the desktop; null when
// it cannot be told. `itself` tells whether it is the element.
HWND topLevel(IUIAutomationElement *element, bool &itself)
{
    itself = true;
    element->AddRef();
    for (int depth = 0; depth < deepest; ++depth) {
        IUIAutomationElement *parent = nullptr, *grandparent = nullptr;
        walker->GetParentElement(element, &parent);
        if (parent)
            walker->GetParentElement(parent, &grandparent);
        if (!grandparent) {
            if (parent)
                parent->Release();
            Variant handle;
            bool has = property(element, UIA_NativeWindowHandlePropertyId, handle) == Read::Value
                && handle.v.vt == VT_I4;
            element->Release();
            return has ? reinterpret_cast<HWND>(static_cast<INT_PTR>(handle.v.lVal)) : nullptr;
        }
        grandparent->Release();
        element->Release();
        element = parent;
        itself = false;
    }
    element->Release();
    return nullptr;
}

// What --follow keeps of the events: how many have begun to be handled and
// how many are being handled now, and the element that last got the focus.
volatile LONG eventsSeen = 0, eventsInHand = 0;
CRITICAL_SECTION focusLock;
IUIAutomationElement *lastFocus = nullptr;

// Counts an event while the handler is at it.
struct Handling
{
    Handling()
    {
        InterlockedIncrement(&eventsSeen);
        InterlockedIncrement(&eventsInHand);
    }
    ~Handling() { InterlockedDecrement(&eventsInHand); }
    Handling(const Handling &) = delete;
    Handling &operator=(const Handling &) = delete;
};

// Notes a focus change. When a window of the program becomes the active
// one, Wine raises a focus change for the element the window says has the
// focus, then one more for the window itself, which answers HasKeyboardFocus
// while it is active (uia_com_focus_win_event_handler): that one does not
// take the focus from the control in that window that got it just before,
// the one a screen reader goes on reading. A window whose focus change
// comes with none of its controls' before keeps it.
void focusChanged(IUIAutomationElement *element)
{
    if (!element)
        return;
    std::wstring focus = focusBrief(element);
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    bool kept = false;
    if (type == UIA_WindowControlTypeId) {
        bool itself = false, lastItself = false;
        HWND window = topLevel(element, itself);
        EnterCriticalSection(&focusLock);
        IUIAutomationElement *last = lastFocus;
        if (last)
            last->AddRef();
        LeaveCriticalSection(&focusLock);
        if (last) {
            kept = itself && window && topLevel(last, lastItself) == window && !lastItself;
            last->Release();
        }
    }
    // The help text and the description come with the element a screen
    // reader reads: Qt gives an element's accessible description as the
    // latter, a list item's verdict, for one.
    std::wstring extra;
    for (const Named &property : {Named{UIA_HelpTextPropertyId, L"help"},
                                  Named{UIA_FullDescriptionPropertyId, L"description"}})
        if (std::wstring value = escaped(text(element, property.id)); !value.empty())
            extra += L"\t" + std::wstring(property.name) + L" \"" + value + L"\"";
    if (!kept) {
        element->AddRef();
        EnterCriticalSection(&focusLock);
        IUIAutomationElement *before = lastFocus;
        lastFocus = element;
        LeaveCriticalSection(&focusLock);
        if (before)
            before->Release();
    }
    emit(stamp() + L"\tfocus\t" + focus + extra
         + (kept ? L"\t(the window's own: the focus stays on its control)" : L""));
}

// The element that has the focus as it is now, in short.
std::wstring focusNow()
{
    EnterCriticalSection(&focusLock);
    IUIAutomationElement *element = lastFocus;
    if (element)
        element->AddRef();
    LeaveCriticalSection(&focusLock);
    if (!element)
        return L"(none yet)";
    std::wstring focus = focusBrief(element);
    element->Release();
    return focus;
}

class Handler : public IUIAutomationEventHandler,
                public IUIAutomationFocusChangedEventHandler,
                public IUIAutomationPropertyChangedEventHandler,
                public IUIAutomationStructureChangedEventHandler
{
public:
    virtual ~Handler() = default;
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        ULONG left = InterlockedDecrement(&references);
        if (!left)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IUIAutomationEventHandler))
            *out = static_cast<IUIAutomationEventHandler *>(this);
        else if (IsEqualIID(iid, IID_IUIAutomationFocusChangedEventHandler))
            *out = static_cast<IUIAutomationFocusChangedEventHandler *>(this);
        else if (IsEqualIID(iid, IID_IUIAutomationPropertyChangedEventHandler))
            *out = static_cast<IUIAutomationPropertyChangedEventHandler *>(this);
        else if (IsEqualIID(iid, IID_IUIAutomationStructureChangedEventHandler))
            *out = static_cast<IUIAutomationStructureChangedEventHandler *>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement *sender, EVENTID id) override
    {
        Handling handling;
        eventLine(L"event " + nameOf(watchedEvents, sizeof watchedEvents / sizeof *watchedEvents, id), sender);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        Handling handling;
        if (!following) {
            eventLine(L"event FocusChanged", sender);
            return S_OK;
        }
        focusChanged(sender);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandlePropertyChangedEvent(IUIAutomationElement *sender, PROPERTYID id,
                                                         VARIANT value) override
    {
        Handling handling;
        eventLine(L"property " + nameOf(watchedProperties, sizeof watchedProperties / sizeof *watchedProperties, id)
                      + L"=" + variantText(value),
                  sender);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleStructureChangedEvent(IUIAutomationElement *sender, StructureChangeType type,
                                                          SAFEARRAY *) override
    {
        Handling handling;
        eventLine(L"structure " + std::to_wstring(int(type)), sender);
        return S_OK;
    }

private:
    LONG references = 1;
};

// The focus as GetFocusedElement gives it, described, or why not.
std::wstring focusedElement()
{
    IUIAutomationElement *focused = nullptr;
    HRESULT hr = automation->GetFocusedElement(&focused);
    if (FAILED(hr) || !focused)
        return L"GetFocusedElement: " + hresultName(hr);
    std::wstring line = describe(focused);
    focused->Release();
    return line;
}

// The focus as the elements' HasKeyboardFocus tells it: every element of
// the tree that says it has it, in the tree's order.
void elementsWithFocus(IUIAutomationElement *element, int depth, std::wstring &found)
{
    if (flag(element, UIA_HasKeyboardFocusPropertyId) > 0)
        found += (found.empty() ? L"" : L" | ") + brief(element);
    if (depth >= deepest)
        return;
    IUIAutomationElement *child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        elementsWithFocus(child, depth + 1, found);
        IUIAutomationElement *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

// Registers the handler for the events a screen reader listens to in the
// element's subtree, noting each call's answer.
void listen(IUIAutomationElement *scope, Handler *handler)
{
    std::wstring where = escaped(text(scope, UIA_NamePropertyId));
    for (const Named &event : watchedEvents)
        note(L"AddAutomationEventHandler " + std::wstring(event.name) + L" on \"" + where + L"\": "
             + hresultName(automation->AddAutomationEventHandler(event.id, scope, TreeScope_Subtree, nullptr,
                                                                 handler)));
    std::vector<PROPERTYID> properties;
    for (const Named &property : watchedProperties)
        properties.push_back(property.id);
    note(L"AddPropertyChangedEventHandlerNativeArray on \"" + where + L"\": "
         + hresultName(automation->AddPropertyChangedEventHandlerNativeArray(
             scope, TreeScope_Subtree, nullptr, handler, properties.data(), int(properties.size()))));
    note(L"AddStructureChangedEventHandler on \"" + where + L"\": "
         + hresultName(automation->AddStructureChangedEventHandler(scope, TreeScope_Subtree, nullptr, handler)));
}

int watch(const std::vector<Window> &windows, double seconds)
{
    Handler *handler = new Handler;
    std::vector<IUIAutomationElement *> scopes;
    if (windows.empty()) {
        IUIAutomationElement *root = nullptr;
        HRESULT hr = automation->GetRootElement(&root);
        note(L"GetRootElement: " + hresultName(hr));
        if (root)
            scopes.push_back(root);
    }
    for (const Window &window : windows) {
        IUIAutomationElement *element = nullptr;
        HRESULT hr = automation->ElementFromHandle(window.handle, &element);
        if (element)
            scopes.push_back(element);
        else
            note(L"ElementFromHandle " + window.title + L": " + hresultName(hr));
    }

    note(L"AddFocusChangedEventHandler: " + hresultName(automation->AddFocusChangedEventHandler(nullptr, handler)));
    for (IUIAutomationElement *scope : scopes)
        listen(scope, handler);
    note(L"watching for " + number(seconds) + L" s; columns: time, what, then the element's");
    emit(stamp() + L"\tready");

    // The focus is polled beside the events, both ways a client can read it.
    std::wstring polledFocus, lastKeyboardFocus;
    DWORD deadline = GetTickCount() + DWORD(seconds * 1000);
    while (LONG(deadline - GetTickCount()) > 0) {
        std::wstring focus = focusedElement();
        if (focus != polledFocus)
            emit(stamp() + L"\tpoll GetFocusedElement\t" + focus);
        polledFocus = focus;
        std::wstring keyboardFocus;
        for (IUIAutomationElement *scope : scopes)
            elementsWithFocus(scope, 0, keyboardFocus);
        if (keyboardFocus != lastKeyboardFocus)
            emit(stamp() + L"\tpoll HasKeyboardFocus\t" + (keyboardFocus.empty() ? L"(none)" : keyboardFocus));
        lastKeyboardFocus = keyboardFocus;
        Sleep(300);
    }
    emit(stamp() + L"\tend");
    automation->RemoveAllEventHandlers();
    for (IUIAutomationElement *scope : scopes)
        scope->Release();
    handler->Release();
    return 0;
}

// Following a walk by keyboard ----------------------------------------------

// Waits until the program has handled the keys sent to it and the events
// they raised have been handled here. A message sent to the program's window
// is answered once its thread is back at its messages, so not while it
// handles a key, and the first such message lets in the keys that wait for
// the thread. The events the program raises come here by way of Wine's
// event thread in the program, within a tenth of a second or so even when
// the machine is busy, and are handled here one after the other, each as
// soon as the one before is done. So all is quiet once a round of such a
// message and a pause of `quiet` milliseconds, long beside that, began no
// event and ended with none in hand. Gives the number of rounds it took, or
// 0 after a minute without quiet, or when the window does not answer.
int settle(HWND window, DWORD quiet)
{
    DWORD deadline = GetTickCount() + 60000;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer))
        return 0;
    for (int round = 1;; ++round) {
        LONG before = eventsSeen;
        if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer))
            return 0;
        Sleep(quiet);
        if (eventsSeen == before && !eventsInHand)
            return round;
        if (LONG(deadline - GetTickCount()) <= 0)
            return 0;
    }
}

struct ProcessWindows
{
    DWORD process;
    std::vector<HWND> found;
};

BOOL CALLBACK collectProcessWindow(HWND window, LPARAM windows)
{
    auto *wanted = reinterpret_cast<ProcessWindows *>(windows);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == wanted->process && IsWindowVisible(window))
        wanted->found.push_back(window);
    return TRUE;
}

// Follows the program whose window the choice names. The focus is followed
// from before that window shows, so that the focus it starts with comes as
// an event too.
int follow(const Choice &choice, double wait, DWORD quiet)
{
    following = true;
    Handler *handler = new Handler;
    note(L"AddFocusChangedEventHandler: " + hresultName(automation->AddFocusChangedEventHandler(nullptr, handler)));
    emit(stamp() + L"\tlistening");
    std::vector<Window> chosen = waitForWindows(choice, wait);
    if (chosen.empty()) {
        fputs("uia-client: no such window\n", stderr);
        automation->RemoveAllEventHandlers();
        handler->Release();
        return 1;
    }
    const Window &window = chosen[0];
    // The events of the program's other windows are listened to once they
    // show: each settling looks for new ones.
    ProcessWindows windows{0, {}};
    GetWindowThreadProcessId(window.handle, &windows.process);
    std::vector<HWND> heard;
    auto listenToNewWindows = [&] {
        windows.found.clear();
        EnumWindows(collectProcessWindow, reinterpret_cast<LPARAM>(&windows));
        for (HWND found : windows.found) {
            if (std::find(heard.begin(), heard.end(), found) != heard.end())
                continue;
            heard.push_back(found);
            IUIAutomationElement *element = nullptr;
            HRESULT hr = automation->ElementFromHandle(found, &element);
            if (!element) {
                note(L"ElementFromHandle: " + hresultName(hr));
                continue;
            }
            listen(element, handler);
            element->Release();
        }
    };
    listenToNewWindows();
    emit(stamp() + L"\tready");

    char command[256];
    int status = 0;
    while (fgets(command, sizeof command, stdin)) {
        std::string line = command;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (line == "end")
            break;
        if (line != "settle") {
            note(L"no such command: " + std::wstring(line.begin(), line.end()));
            status = 1;
            continue;
        }
        int rounds = settle(window.handle, quiet);
        listenToNewWindows();
        std::wstring focus = focusNow();
        emit(stamp() + (rounds ? L"\tsettled\t" : L"\tunsettled\t") + focus + L"\t" + std::to_wstring(rounds)
             + L" rounds");
    }
    automation->RemoveAllEventHandlers();
    handler->Release();
    if (lastFocus)
        lastFocus->Release();
    return status;
}

// Probing the client side -------------------------------------------------

void probeLine(const std::wstring &call, HRESULT hr, const std::wstring &result = {})
{
    emit(call + L"\t" + hresultName(hr) + (result.empty() ? L"" : L"\t" + result));
}

void probeProperty(IUIAutomationElement *element, const wchar_t *name, PROPERTYID id)
{
    Variant value;
    HRESULT hr = element->GetCurrentPropertyValueEx(id, FALSE, &value.v);
    probeLine(L"GetCurrentPropertyValueEx(" + std::wstring(name) + L")", hr,
              SUCCEEDED(hr) ? (value.v.vt == VT_UNKNOWN ? L"(not supported)" : variantText(value.v)) : L"");
}

// The first element of the type in the tree, depth first, or null.
IUIAutomationElement *firstOfType(IUIAutomationElement *element, CONTROLTYPEID wanted, int depth)
{
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    if (type == wanted) {
        element->AddRef();
        return element;
    }
    IUIAutomationElement *child = nullptr, *found = nullptr;
    if (depth < deepest)
        walker->GetFirstChildElement(element, &child);
    while (child && !found) {
        found = firstOfType(child, wanted, depth + 1);
        IUIAutomationElement *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
    if (child)
        child->Release();
    return found;
}

// The client interface's calls a screen reader makes, each with its answer,
// on the window and on its first element of each kind that holds a value.
int probe(IUIAutomationElement *window)
{
    IUIAutomationTreeWalker *stock = nullptr;
    probeLine(L"get_RawViewWalker", automation->get_RawViewWalker(&stock));
    if (stock)
        stock->Release(), stock = nullptr;
    probeLine(L"get_ControlViewWalker", automation->get_ControlViewWalker(&stock));
    if (stock)
        stock->Release(), stock = nullptr;
    probeLine(L"get_ContentViewWalker", automation->get_ContentViewWalker(&stock));
    if (stock)
        stock->Release(), stock = nullptr;

    IUIAutomationCondition *all = nullptr;
    automation->CreateTrueCondition(&all);
    for (TreeScope scope : {TreeScope_Children, TreeScope_Descendants}) {
        IUIAutomationElementArray *found = nullptr;
        HRESULT hr = window->FindAll(scope, all, &found);
        int length = -1;
        if (found)
            found->get_Length(&length), found->Release();
        probeLine(scope == TreeScope_Children ? L"FindAll(Children, True)" : L"FindAll(Descendants, True)", hr,
                  found ? std::to_wstring(length) + L" elements" : L"no array");
    }
    all->Release();

    IUIAutomationElement *focused = nullptr;
    HRESULT hr = automation->GetFocusedElement(&focused);
    probeLine(L"GetFocusedElement", hr, focused ? describe(focused) : L"");
    if (focused)
        focused->Release();
    POINT point{100, 100};
    IUIAutomationElement *atPoint = nullptr;
    probeLine(L"ElementFromPoint", automation->ElementFromPoint(point, &atPoint));
    if (atPoint)
        atPoint->Release();
    BOOL same = FALSE;
    probeLine(L"CompareElements", automation->CompareElements(window, window, &same));
    SAFEARRAY *runtimeId = nullptr;
    probeLine(L"GetRuntimeId", window->GetRuntimeId(&runtimeId));
    if (runtimeId)
        SafeArrayDestroy(runtimeId);

    // Elements that hold a value: a list item (SelectionItem, Value), a
    // slider (RangeValue), an edit box (Value). FindFirst needs a condition
    // on the control type, which Wine does not make: they are walked to.
    VARIANT type;
    type.vt = VT_I4;
    type.lVal = UIA_ListItemControlTypeId;
    IUIAutomationCondition *condition = nullptr;
    hr = automation->CreatePropertyCondition(UIA_ControlTypePropertyId, type, &condition);
    probeLine(L"CreatePropertyCondition(ControlType)", hr);
    if (condition)
        condition->Release();
    std::vector<IUIAutomationElement *> samples{window};
    window->AddRef();
    for (CONTROLTYPEID wanted : {UIA_ListItemControlTypeId, UIA_SliderControlTypeId, UIA_EditControlTypeId})
        if (IUIAutomationElement *found = firstOfType(window, wanted, 0))
            samples.push_back(found);
    for (IUIAutomationElement *element : samples) {
        CONTROLTYPEID type = 0;
        element->get_CurrentControlType(&type);
        emit(L"# on the " + controlTypeName(type));
        BSTR name = nullptr;
        hr = element->get_CurrentName(&name);
        probeLine(L"get_CurrentName", hr, name ? escaped(std::wstring(name, SysStringLen(name))) : L"");
        SysFreeString(name);
        BOOL yes = FALSE;
        probeLine(L"get_CurrentIsEnabled", element->get_CurrentIsEnabled(&yes));
        probeLine(L"get_CurrentHasKeyboardFocus", element->get_CurrentHasKeyboardFocus(&yes));
        Variant value;
        probeLine(L"GetCurrentPropertyValue(Name)", element->GetCurrentPropertyValue(UIA_NamePropertyId, &value.v));
        IUnknown *pattern = nullptr;
        hr = element->GetCurrentPattern(UIA_ValuePatternId, &pattern);
        probeLine(L"GetCurrentPattern(Value)", hr);
        if (pattern)
            pattern->Release();
        IUIAutomationValuePattern *valuePattern = nullptr;
        hr = element->GetCurrentPatternAs(UIA_ValuePatternId, IID_IUIAutomationValuePattern,
                                          reinterpret_cast<void **>(&valuePattern));
        probeLine(L"GetCurrentPatternAs(Value)", hr);
        if (valuePattern)
            valuePattern->Release();
        probeProperty(element, L"Name", UIA_NamePropertyId);
        probeProperty(element, L"HelpText", UIA_HelpTextPropertyId);
        probeProperty(element, L"IsEnabled", UIA_IsEnabledPropertyId);
        probeProperty(element, L"HasKeyboardFocus", UIA_HasKeyboardFocusPropertyId);
        probeProperty(element, L"LiveSetting", UIA_LiveSettingPropertyId);
        probeProperty(element, L"IsValuePatternAvailable", UIA_IsValuePatternAvailablePropertyId);
        probeProperty(element, L"ValueIsReadOnly", UIA_ValueIsReadOnlyPropertyId);
        probeProperty(element, L"ValueValue", UIA_ValueValuePropertyId);
        probeProperty(element, L"IsRangeValuePatternAvailable", UIA_IsRangeValuePatternAvailablePropertyId);
        probeProperty(element, L"RangeValueValue", UIA_RangeValueValuePropertyId);
        probeProperty(element, L"IsSelectionItemPatternAvailable", UIA_IsSelectionItemPatternAvailablePropertyId);
        probeProperty(element, L"SelectionItemIsSelected", UIA_SelectionItemIsSelectedPropertyId);
        probeProperty(element, L"LegacyIAccessibleRole", UIA_LegacyIAccessibleRolePropertyId);
        probeProperty(element, L"LegacyIAccessibleValue", UIA_LegacyIAccessibleValuePropertyId);
        element->Release();
    }
    return 0;
}

int usage()
{
    fputs("usage: uia-client [--process NAME] [--wait SECONDS] [--view raw|control|content] [--more] [TITLE]...\n"
          "       uia-client --focus\n"
          "       uia-client --probe [--wait SECONDS] TITLE\n"
          "       uia-client --watch SECONDS [--process NAME] [--wait SECONDS] [TITLE]...\n"
          "       uia-client --follow [--quiet MS] [--wait SECONDS] TITLE\n",
          stderr);
    return 2;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    InitializeCriticalSection(&outputLock);
    InitializeCriticalSection(&focusLock);
    _setmode(_fileno(stdout), _O_BINARY); // lines end in \n alone, as on the host
    Choice choice;
    double wait = 0, watchSeconds = -1;
    bool focusOnly = false, probing = false, followMode = false;
    DWORD quiet = 500;
    std::wstring view = L"raw";
    for (int i = 1; i < argc; ++i) {
        std::wstring argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == L"--process" && hasValue)
            choice.process = argv[++i];
        else if (argument == L"--wait" && hasValue)
            wait = _wtof(argv[++i]);
        else if (argument == L"--watch" && hasValue)
            watchSeconds = _wtof(argv[++i]);
        else if (argument == L"--view" && hasValue)
            view = argv[++i];
        else if (argument == L"--more")
            more = true;
        else if (argument == L"--focus")
            focusOnly = true;
        else if (argument == L"--probe")
            probing = true;
        else if (argument == L"--follow")
            followMode = true;
        else if (argument == L"--quiet" && hasValue)
            quiet = DWORD(_wtoi(argv[++i]));
        else if (argument.rfind(L"--", 0) == 0)
            return usage();
        else
            choice.titles.push_back(argument);
    }
    if (view != L"raw" && view != L"control" && view != L"content")
        return usage();
    bool tree = !focusOnly && !probing && !followMode && watchSeconds < 0;
    if ((tree || probing || followMode) && choice.titles.empty() && choice.process.empty())
        return usage();

    // Events come on UI Automation's own threads: the handler lives in the
    // multithreaded apartment, where they reach it without a message loop.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HRESULT hr = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                  reinterpret_cast<void **>(&automation));
    if (FAILED(hr)) {
        fprintf(stderr, "uia-client: CoCreateInstance(CUIAutomation): %s\n", utf8(hresultName(hr)).c_str());
        return 1;
    }
    hr = makeWalker(view);
    if (FAILED(hr)) {
        fprintf(stderr, "uia-client: the %s view's walker: %s\n", utf8(view).c_str(), utf8(hresultName(hr)).c_str());
        return 1;
    }

    int status = 0;
    if (focusOnly) {
        emit(focusedElement());
    } else if (followMode) {
        status = follow(choice, wait, quiet);
    } else {
        std::vector<Window> windows;
        if (!choice.titles.empty() || !choice.process.empty()) {
            windows = waitForWindows(choice, wait);
            if (windows.empty()) {
                fputs("uia-client: no such window\n", stderr);
                return 1;
            }
            if (!allFound(choice, windows)) {
                fputs("uia-client: not every title has a window\n", stderr);
                status = 1;
            }
        }
        if (probing) {
            IUIAutomationElement *element = nullptr;
            hr = automation->ElementFromHandle(windows[0].handle, &element);
            probeLine(L"ElementFromHandle", hr, escaped(windows[0].title));
            status = element ? probe(element) : 1;
        } else if (!tree) {
            status = watch(windows, watchSeconds);
        } else {
            emit(L"# depth\ttype\tname\thelp\tvalue\tenabled\tselected\tfocused"
                 + std::wstring(more ? L"\tautomation id\tclass\tfocusable\ttoggle\texpand\tlive" : L""));
            for (const Window &window : windows) {
                IUIAutomationElement *element = nullptr;
                hr = automation->ElementFromHandle(window.handle, &element);
                if (FAILED(hr) || !element) {
                    fprintf(stderr, "uia-client: ElementFromHandle(\"%s\"): %s\n", utf8(window.title).c_str(),
                            utf8(hresultName(hr)).c_str());
                    status = 1;
                    continue;
                }
                printTree(element, 0);
                element->Release();
            }
        }
    }
    walker->Release();
    automation->Release();
    CoUninitialize();
    return status;
}
