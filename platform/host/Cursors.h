#pragma once

#include "platform/host/Files.h"
#include "platform/host/Unknown.h"

class IControlView;

using CursorID = int32;
inline constexpr CursorID kDefaultCursorID = 0;
/// Leaves the choice of a cursor to the host.
inline constexpr CursorID kNoCursorID = -2;
inline constexpr CursorID kUnspecifiedCursorID = -99;

/// Names a cursor. One that has only its ID is completed by the host's cursor utilities.
struct CursorSpec {
    CursorID id = kUnspecifiedCursorID;
    PluginID plugIn{};
    VDFile file{};
    /// 0 until the description has been completed.
    uint32 drawer = 0;
    uint32 drawerData = 0;

    bool operator==(const CursorSpec&) const = default;
};

class ICursorProvider;

/// The application's keeper of the cursor.
class ICursorMgr : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x106};

    /// A set of bits that describes the modifier keys.
    using eCursorModifierState = uint32;
    static constexpr eCursorModifierState kCommandKeyState = 0x1;
    static constexpr eCursorModifierState kShiftKeyState = 0x2;
    static constexpr eCursorModifierState kOptionKeyState = 0x8;
    static constexpr eCursorModifierState kControlKeyState = 0x10;
    static constexpr eCursorModifierState kSpaceKeyState = 0x20;

    virtual CursorSpec GetCurrentCursor() const = 0;
    /// The variant of the cursor that shows that the pointer has snapped; for 0, its plain variant.
    virtual CursorSpec GetSnapCursor(const CursorSpec& cursor, int32 snapResult) const = 0;
    /// The provider is not counted.
    virtual void SetCursorProvider(ICursorProvider* provider) = 0;
    /// The cursor is out of the way from the first of these calls to the second.
    virtual void NoteTyping() = 0;
    virtual void EndTyping() = 0;

    CursorID GetCurrentCursorID() const { return GetCurrentCursor().id; }
};

/// Chooses the cursor over a view, whenever the pointer moves or a modifier changes.
class ICursorProvider : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x8001};

    virtual CursorSpec GetCursor(IControlView* view, POINT globalPoint,
                                 ICursorMgr::eCursorModifierState modifiers) = 0;
    virtual bool16 LocationAffectsCursor(HRGN region) = 0;
    virtual bool16 ModifiersAffectCursor(HRGN region) = 0;
    virtual bool16 HasLockedState() = 0;
    virtual void SetSingleCursor(const CursorSpec& cursor) = 0;
};

/// On a widget over which a provider chooses the cursor.
class ICursorRegion : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ICursorRegion");

    virtual void SetCursorProvider(ICursorProvider* provider) = 0;
    virtual ICursorProvider* GetCursorProvider() const = 0;
};

/// The application's record of the object that the user is typing in, which others can take for a while.
class ICursorFocus : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6C3};

    /// May be null.
    virtual ILXUnknown* GetHolder() const = 0;
    /// Grabs nest.
    virtual void BeginGrab(bool16 forAlert) = 0;
    virtual void EndGrab() = 0;
};

/// What a modal cursor is taken for.
enum ModalCursorUse : int32 { kCursorForDialog = 1, kCursorForAction = 3 };

/// Shows a cursor, wherever the pointer is, for as long as it lives. Of several the latest shows, and they
/// may end in any order.
class BaseAcquireModalCursor {
public:
    BaseAcquireModalCursor(const BaseAcquireModalCursor&) = delete;
    BaseAcquireModalCursor& operator=(const BaseAcquireModalCursor&) = delete;
    virtual ~BaseAcquireModalCursor();

    const CursorSpec& GetCursor() const { return fCursor; }
    void ChangeCursor(const CursorSpec& cursor) { fCursor = cursor; }

protected:
    explicit BaseAcquireModalCursor(const CursorSpec& cursor);

private:
    CursorSpec fCursor;
};

class AcquireModalCursor : public BaseAcquireModalCursor {
public:
    /// Keeps the cursor that shows now.
    explicit AcquireModalCursor(ModalCursorUse use);
    AcquireModalCursor(const CursorSpec& cursor, ModalCursorUse use);
};

/// The arrow.
class AcquireModalDialogCursor : public BaseAcquireModalCursor {
public:
    explicit AcquireModalDialogCursor(ModalCursorUse use);
};

class AcquireWaitCursor : public BaseAcquireModalCursor {
public:
    AcquireWaitCursor();
};

/// The cursor of work that may turn out to be long.
class AcquireDelayedBusyCursor : public BaseAcquireModalCursor {
public:
    AcquireDelayedBusyCursor();
};
