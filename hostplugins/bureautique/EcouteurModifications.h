#pragma once
// The listener a texteur registers on its document's XModifyBroadcaster:
// it tells the texteur that the document changed behind its back.
//
// In place of times it keeps a count: construction counts as one
// modification, and every `modified` and `disposing` adds one; the texteur
// records the count it has accounted for (after a rebuild, a
// synchronisation or a correction of its own, whose own notifications it
// counts out: those sent while the correction is written). With
// whole seconds, a user edit made within the same second as a correction
// would never be seen and the next corrections would land at stale
// positions; a count orders every notification.
//
// The suite calls `modified` and `disposing` on its own threads (across a
// bridge, on the bridge's threads); the texteur reads and writes on the
// server thread. Each count is one atomic 32-bit value, no lock is taken.

#include <atomic>
#include <cstdint>

#include <com/sun/star/util/XModifyListener.hpp>
#include <cppuhelper/implbase1.hxx>

class EcouteurModifications : public cppu::WeakImplHelper1<com::sun::star::util::XModifyListener> {
public:
    EcouteurModifications();

    // XModifyListener
    void SAL_CALL modified(const com::sun::star::lang::EventObject& evenement) override;
    // XEventListener
    void SAL_CALL disposing(const com::sun::star::lang::EventObject& evenement) override;

    // The count of notifications so far (construction included).
    std::int32_t DerniereModification() const { return maDerniereModification.load(); }
    // The count the texteur has accounted for (0 at construction).
    std::int32_t DerniereSynchronisation() const { return maDerniereSynchronisation.load(); }
    // The document changed since the texteur last accounted for it.
    bool DocumentChange() const;
    // The texteur has accounted for the notifications up to `compte` (a
    // count read from DerniereModification before it read the document).
    void MarqueSynchronise(std::int32_t compte);

private:
    std::atomic<std::int32_t> maDerniereModification;
    std::atomic<std::int32_t> maDerniereSynchronisation;
};
