/*
 * Answers Active Accessibility calls for a panel whose parts have no windows of their own. A call
 * about a child turns its id into a part number through Resolve, asks the AccessibleSource for the
 * state of the moment, and translates the shared rules' answer into roles, states, text or screen
 * coordinates. No panel state is kept here. Clients may hold references after the window has gone,
 * so the object counts them itself, and Disconnect cuts it off from window and source first.
 */
#include "windows/AccessibleClient.h"

#include "panel/PanelState.h"
#include "windows/WideText.h"

namespace vantrel {

using namespace panel_parts;

namespace {

// Both markers are negative, apart from the part numbers that start at 0, so "part >= 0" means a
// real part.
constexpr int kSelf = -1;
constexpr int kSpoken = -2;  // the spoken line, no part of the panel's
const wchar_t kPressAction[] = L"Press";

// Empty text becomes a null BSTR, which the getters report as S_FALSE. Any other string belongs to
// the caller, who frees it.
BSTR Text(const std::string& utf8)
{
    return utf8.empty() ? nullptr : SysAllocString(Wide(utf8).c_str());
}

// Serves roles and states as well as child ids, since all of them travel as VT_I4. The variant is
// treated as uninitialised: earlier contents are not freed.
void SetChild(VARIANT* to, long id)
{
    VariantInit(to);
    to->vt = VT_I4;
    to->lVal = id;
}

long RoleValue(Role role)
{
    switch (role) {
    case Role::TwoStateButton:
        return ROLE_SYSTEM_CHECKBUTTON;
    case Role::Button:
    case Role::IconButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case Role::StaticText:
    case Role::Banner:
        break;
    }
    return ROLE_SYSTEM_STATICTEXT;
}

// The flags are independent and are joined: a checked, focusable button gets both bits. A part
// that is not present is still described, as invisible.
long StateValue(const States& s, Role role)
{
    long value = 0;
    if (s.checked)
        value |= STATE_SYSTEM_CHECKED;
    if (s.unavailable)
        value |= STATE_SYSTEM_UNAVAILABLE;
    if (s.focusable)
        value |= STATE_SYSTEM_FOCUSABLE;
    if (s.focused)
        value |= STATE_SYSTEM_FOCUSED;
    if (!s.present)
        value |= STATE_SYSTEM_INVISIBLE;
    if (role == Role::StaticText || role == Role::Banner)
        value |= STATE_SYSTEM_READONLY;
    return value;
}

}  // namespace

// Ids start at 1 because 0 is CHILDID_SELF, so part 0 is child 1. The banner has an id of its own,
// as the spoken line comes between it and the other parts. Resolve does the reverse and must be
// changed along with this.
long AccessibleClient::ChildOf(int part)
{
    return part == kBanner ? kBannerChild : part + 1;
}

// Only the address of the source is kept, so the source must live until Disconnect.
AccessibleClient::AccessibleClient(HWND window, const AccessibleSource& source)
    : window_(window),
      source_(&source)
{
}

void AccessibleClient::Disconnect()
{
    // Cleared before Release, which may delete this object; nothing here may touch a member after
    // it.
    source_ = nullptr;
    window_ = nullptr;
    Release();
}

// A PresentCount equal to kBanner gives kSpokenChild, and one more adds the banner. It reads
// source_ without a test, so callers check that first.
long AccessibleClient::ChildCount() const
{
    // The parts before the banner, the spoken line, the banner while shown.
    return kSpokenChild + (PresentCount(source_->AccessibleState()) - kBanner);
}

// False for a disconnected object as well as for a bad id, so after a true result callers may use
// source_ freely. The banner's id is accepted only while ChildCount reaches it; when false, part
// is left as it was.
bool AccessibleClient::Resolve(const VARIANT& child, int& part) const
{
    if (!source_ || child.vt != VT_I4)
        return false;
    const long id = child.lVal;
    if (id == CHILDID_SELF)
        part = kSelf;
    else if (id >= 1 && id < kSpokenChild)
        part = static_cast<int>(id - 1);
    else if (id == kSpokenChild)
        part = kSpoken;
    else if (id == kBannerChild && id <= ChildCount())
        part = kBanner;
    else
        return false;
    return true;
}

// ---- IUnknown, IDispatch ----------------------------------------------------

HRESULT AccessibleClient::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    // The same pointer is given for all three interfaces, as COM compares IUnknown pointers to
    // tell whether two objects are one.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // This reference belongs to the caller, who has to release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleClient::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleClient::Release()
{
    // The new count is kept in a local, since references_ is gone after the delete.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// No type information is offered, and name lookup and Invoke are refused below, so clients have to
// call IAccessible directly.
HRESULT AccessibleClient::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT AccessibleClient::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT AccessibleClient::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT AccessibleClient::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

// ---- IAccessible --------------------------------------------------------------

HRESULT AccessibleClient::get_accParent(IDispatch** parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    if (!source_)
        return RPC_E_DISCONNECTED;
    // This object stands for the client area, so its parent is the object of the same window as a
    // whole.
    return AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                      reinterpret_cast<void**>(parent));
}

HRESULT AccessibleClient::get_accChildCount(long* count)
{
    if (!count)
        return E_POINTER;
    if (!source_)
        return RPC_E_DISCONNECTED;
    *count = ChildCount();
    return S_OK;
}

HRESULT AccessibleClient::get_accChild(VARIANT child, IDispatch** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // S_FALSE with a null object is the answer for a valid child; CHILDID_SELF, an unknown id and
    // a disconnected object give E_INVALIDARG.
    int part = kSelf;
    // Every child is a simple element: the client answers for it.
    return Resolve(child, part) && part != kSelf ? S_FALSE : E_INVALIDARG;
}

HRESULT AccessibleClient::get_accName(VARIANT child, BSTR* name)
{
    if (!name)
        return E_POINTER;
    *name = nullptr;
    int part = kSelf;
    if (!Resolve(child, part))
        return E_INVALIDARG;
    if (part == kSelf)
        return S_FALSE;  // the window's own title names it
    *name = Text(part == kSpoken ? source_->LastSaid() : NameOf(part, source_->AccessibleState()));
    // Null when the text is empty, as the spoken line's is if LastSaid returns nothing.
    return *name ? S_OK : S_FALSE;
}

// Not supported for any child, like help and shortcuts below; the out pointers are still cleared
// so that the caller finds no stale value.
HRESULT AccessibleClient::get_accValue(VARIANT, BSTR* value)
{
    if (value)
        *value = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::get_accDescription(VARIANT child, BSTR* description)
{
    if (!description)
        return E_POINTER;
    *description = nullptr;
    int part = kSelf;
    if (!Resolve(child, part))
        return E_INVALIDARG;
    // The client itself and the spoken line are negative here and end in S_FALSE.
    if (part >= 0)
        *description = Text(DescriptionOf(part));
    return *description ? S_OK : S_FALSE;
}

HRESULT AccessibleClient::get_accRole(VARIANT child, VARIANT* role)
{
    if (!role)
        return E_POINTER;
    int part = kSelf;
    if (!Resolve(child, part))
        return E_INVALIDARG;
    const long value = part == kSelf     ? ROLE_SYSTEM_CLIENT
                       : part == kSpoken ? ROLE_SYSTEM_STATICTEXT
                                         : RoleValue(RoleOf(part));
    SetChild(role, value);
    return S_OK;
}

HRESULT AccessibleClient::get_accState(VARIANT child, VARIANT* state)
{
    if (!state)
        return E_POINTER;
    int part = kSelf;
    if (!Resolve(child, part))
        return E_INVALIDARG;
    long value = 0;
    // GetFocus sees only the calling thread's focus, so this can report focus only when run on the
    // window's thread.
    if (part == kSelf)
        value = GetFocus() == window_ ? STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED : STATE_SYSTEM_FOCUSABLE;
    else if (part == kSpoken)
        value = STATE_SYSTEM_READONLY;
    else
        value = StateValue(StatesOf(part, source_->AccessibleState(), source_->AccessibleFocus()), RoleOf(part));
    SetChild(state, value);
    return S_OK;
}

HRESULT AccessibleClient::get_accHelp(VARIANT, BSTR* help)
{
    if (help)
        *help = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::get_accHelpTopic(BSTR* file, VARIANT, long* topic)
{
    if (file)
        *file = nullptr;
    if (topic)
        *topic = 0;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::get_accKeyboardShortcut(VARIANT, BSTR* shortcut)
{
    if (shortcut)
        *shortcut = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::get_accFocus(VARIANT* child)
{
    if (!child)
        return E_POINTER;
    VariantInit(child);
    if (!source_)
        return RPC_E_DISCONNECTED;
    // Without the keyboard focus the answer is an empty variant, whatever part the panel remembers
    // as focused.
    if (GetFocus() != window_)
        return S_FALSE;
    const int part = PartOf(source_->AccessibleFocus());
    // Focus on no known part is reported as focus on the client itself.
    SetChild(child, part < 0 ? CHILDID_SELF : ChildOf(part));
    return S_OK;
}

HRESULT AccessibleClient::get_accSelection(VARIANT* children)
{
    if (!children)
        return E_POINTER;
    // An empty variant with S_FALSE means that nothing is selected; no source is needed for that.
    VariantInit(children);
    return S_FALSE;
}

HRESULT AccessibleClient::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (!action)
        return E_POINTER;
    *action = nullptr;
    int part = kSelf;
    if (!Resolve(child, part))
        return E_INVALIDARG;
    // The sign is tested first, so Pressable is never asked about the two markers.
    if (part < 0 || !Pressable(part))
        return S_FALSE;
    *action = SysAllocString(kPressAction);
    return S_OK;
}

HRESULT AccessibleClient::accSelect(long, VARIANT)
{
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleClient::accLocation(long* x, long* y, long* w, long* h, VARIANT child)
{
    if (!x || !y || !w || !h)
        return E_POINTER;
    int part = kSelf;
    if (!Resolve(child, part))
        return E_INVALIDARG;
    RECT client{};
    GetClientRect(window_, &client);
    // The client rectangle starts at 0,0, so its right and bottom are the size, and only this
    // corner needs converting to the screen.
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    if (part == kSelf) {
        *x = origin.x;
        *y = origin.y;
        *w = client.right;
        *h = client.bottom;
        return S_OK;
    }
    // Boxes are in unscaled panel units: with the origin at 100 and scale 2, a box at x 10 and 30
    // wide is reported at 120 and 60 wide.
    const int s = source_->AccessibleScale();
    // The spoken line has no place of its own.
    const panel::Box box = part >= 0 ? BoxOf(part, source_->AccessibleState()) : panel::Box{0, 0, 0, 0};
    *x = origin.x + box.x * s;
    *y = origin.y + box.y * s;
    *w = box.w * s;
    *h = box.h * s;
    return S_OK;
}

HRESULT AccessibleClient::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    VariantInit(end);
    int part = kSelf;
    if (!Resolve(start, part))
        return E_INVALIDARG;
    // Resolve has checked that start holds a VT_I4. Steps follow the ids without wrapping: with 5
    // children, next from 4 gives 5 and next from 5 gives S_FALSE, as do the spatial directions.
    const long from = start.lVal, last = ChildCount();
    long to = 0;
    if (direction == NAVDIR_FIRSTCHILD && from == CHILDID_SELF)
        to = 1;
    else if (direction == NAVDIR_LASTCHILD && from == CHILDID_SELF)
        to = last;
    else if (direction == NAVDIR_NEXT && from != CHILDID_SELF && from < last)
        to = from + 1;
    else if (direction == NAVDIR_PREVIOUS && from != CHILDID_SELF && from > 1)
        to = from - 1;
    else
        return S_FALSE;
    SetChild(end, to);
    return S_OK;
}

HRESULT AccessibleClient::accHitTest(long x, long y, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    VariantInit(child);
    if (!source_)
        return RPC_E_DISCONNECTED;
    POINT at{x, y};
    RECT client{};
    ScreenToClient(window_, &at);
    GetClientRect(window_, &client);
    // Has to come before the division below, which rounds towards zero: at scale 2 a point at -1
    // would become 0 and count as inside.
    if (!PtInRect(&client, at))
        return S_FALSE;
    const int s = source_->AccessibleScale();
    // Each block of s by s pixels is one panel unit: at scale 2, pixels 20 and 21 are both 10.
    const int part = PartAt(at.x / s, at.y / s, source_->AccessibleState());
    SetChild(child, part < 0 ? CHILDID_SELF : ChildOf(part));
    return S_OK;
}

HRESULT AccessibleClient::accDoDefaultAction(VARIANT child)
{
    int part = kSelf;
    if (!Resolve(child, part))
        return E_INVALIDARG;
    if (part < 0 || !Pressable(part))
        return DISP_E_MEMBERNOTFOUND;
    // Posted and not sent, so the client's call returns before the press is handled, even if that
    // opens a modal window. The message carries the part number, not the child id.
    PostMessageA(window_, kPressMessage, static_cast<WPARAM>(part), 0);
    return S_OK;
}

HRESULT AccessibleClient::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT AccessibleClient::put_accValue(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

}  // namespace vantrel
