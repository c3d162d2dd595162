#pragma once
// The frame every adapter of the module shares: the served object of the
// window model (a view of a host window), its liveness, its shutdown and the
// delegate told of it.
//
// The adapter never keeps the view alive (the model's views belong to their
// windows): it watches the view's window, and takes the view as gone when
// that window was destroyed, is off screen (closed), or no longer holds the
// view in its tree. Its address is then never used again. From the first
// message that finds it gone, the adapter is shut down: its delegate is
// told, the view forgotten, and every message answers its failure value.
//
// Main thread only (the host's).

#include <cstdint>

#include "connectors/core/TexoProtoTexteur.h"
#include "platform/foundation/CentreNotifications.h"

namespace plat::ui {
class Fenetre;
class Vue;
}  // namespace plat::ui

class TexoInterfaceTexteur;

// Told when an adapter shuts down, with the object it served (an address
// only: it may be gone).
class DelegueInterfaceTexteur {
public:
    virtual ~DelegueInterfaceTexteur();
    virtual void interfaceTexteurWillShutDownForResponder(TexoInterfaceTexteur& interface,
                                                          const plat::ui::Vue* repondeur) = 0;
};

class TexoInterfaceTexteur : public TexoProtoTexteur {
public:
    // initWithID: the served view, watched through its window (a view in no
    // window is gone from the start).
    explicit TexoInterfaceTexteur(plat::ui::Vue* objet);
    // Shuts down first.
    ~TexoInterfaceTexteur() override;
    TexoInterfaceTexteur(const TexoInterfaceTexteur&) = delete;
    TexoInterfaceTexteur& operator=(const TexoInterfaceTexteur&) = delete;

    // Not owned; null for none.
    void setDelegate(DelegueInterfaceTexteur* delegue) { mDelegate = delegue; }
    DelegueInterfaceTexteur* delegate() const { return mDelegate; }

    // The served view while it lives in its window; otherwise the adapter
    // shuts down and answers null.
    plat::ui::Vue* textObj();
    // Tells the delegate, then forgets the view (once).
    void shutdown();
    bool EstArrete() const { return mID == nullptr; }

protected:
    // Runs a message on the live view: its failure value when the view is
    // gone or when anything throws.
    template <class R, class F>
    R Message(R echec, F&& f) noexcept
    {
        try {
            plat::ui::Vue* vue = textObj();
            if (vue == nullptr) return echec;
            return f(*vue);
        } catch (...) {
            return echec;
        }
    }
    plat::ui::Fenetre* FenetreServie() const { return maFenetre; }

private:
    void OublieFenetre();

    plat::ui::Vue* mID = nullptr;
    plat::ui::Fenetre* maFenetre = nullptr;
    plat::CentreNotifications::IdObservateur monObservateur = 0;
    DelegueInterfaceTexteur* mDelegate = nullptr;
};
