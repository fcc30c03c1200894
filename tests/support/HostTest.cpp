/*
 * Checks what a stopped host leaves behind, records the changes a subject announces, and prints
 * host values in failure messages.
 */
#include "tests/support/HostTest.h"

HostTest::~HostTest()
{
    EXPECT_THAT(fHost.Stop(), IsEmpty()) << "left over when the host stopped";
}

Listener::Listener(const ILXUnknown* object, LXIID protocol)
    : CObserver(nullptr), fSubject(Peek<ISubject>(object)), fProtocol(protocol)
{
    Require(fSubject.Get(), "the object has a subject");
    fSubject.Get()->AttachObserver(this, fProtocol);
}

Listener::~Listener()
{
    // The weak pointer answers null once the subject has ended; then there is nothing to detach
    // from.
    if (ISubject* subject = fSubject.Get())
        subject->DetachObserver(this, fProtocol);
}

void Listener::Update(const ClassID& change, ISubject*, const LXIID&, void* changedBy)
{
    // Recorded before the callback, so a Take from inside it includes this change.
    fHeard.push_back(change);
    if (onChange)
        onChange(changedBy);
}

void PrintTo(const WideString& text, std::ostream* out)
{
    *out << '"' << text.ToUTF8() << '"';
}

void PrintTo(const LXString& text, std::ostream* out)
{
    // Without the cast this overload would call itself without end.
    PrintTo(static_cast<const WideString&>(text), out);
}

void PrintTo(const LXPoint& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const LXRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}
