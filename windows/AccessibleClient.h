#pragma once

// The main window's client area as MSAA sees it: one IAccessible (plain COM)
// for the client, its children the parts of panel/AccessibleParts as simple
// elements (child id = part + 1), then one more, the spoken line: a static
// text whose name is what the panel said last, which screen readers read out
// when it changes (a live region). The banner, while shown, comes after it,
// so that no child's id moves. A press through accDoDefaultAction is posted to the
// window and runs from its message loop as a click does, so the caller has
// its answer at once even when the press opens a modal box.

#include "panel/AccessibleParts.h"
#include "panel/PanelHitTest.h"

#include <oleacc.h>
#include <windows.h>

#include <string>

namespace vantrel {

class PanelState;

// What the accessible object reads from the window that owns it.
class AccessibleSource {
public:
    virtual const PanelState& AccessibleState() const = 0;
    // The element with the keyboard's focus while the window has it; None otherwise.
    virtual PanelElement AccessibleFocus() const = 0;
    virtual const std::string& LastSaid() const = 0;
    // Panel pixels to client pixels.
    virtual int AccessibleScale() const = 0;

protected:
    ~AccessibleSource() = default;
};

class AccessibleClient final : public IAccessible {
public:
    // The child ids past the parts.
    static constexpr long kSpokenChild = panel_parts::kBanner + 1;
    static constexpr long kBannerChild = kSpokenChild + 1;
    static long ChildOf(int part);
    // The message the window gets for a press: wParam is the part.
    static constexpr UINT kPressMessage = WM_APP + 1;

    // Holds one reference for the window.
    AccessibleClient(HWND window, const AccessibleSource& source);
    // The window is going: later calls fail as disconnected; drops the window's reference.
    void Disconnect();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: not offered (no type library).
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~AccessibleClient() = default;
    // The part a child id names (-1: the client itself); false for no child
    // or a disconnected object.
    bool Resolve(const VARIANT& child, int& part) const;
    long ChildCount() const;

    LONG references_ = 1;
    HWND window_;
    const AccessibleSource* source_;
};

}  // namespace vantrel
