#pragma once
// Publisher of change notifications: tells its subscribers, in subscription
// order, that it has changed. It does not own its subscribers.

#include "base/containers/Liste.h"
#include "base/styled/Abonnay.h"

class Abonneur {
public:
    Abonneur();
    // A copy starts with no subscribers: they subscribed to the original.
    Abonneur(const Abonneur&);
    Abonneur& operator=(const Abonneur&);
    virtual ~Abonneur();

    // Appends the subscriber (twice subscribed: notified twice).
    void Abonne(Abonnay* abonne);
    // Removes the first subscription of the subscriber, if any.
    void Desabonne(Abonnay* abonne);
    // Calls RecoisNotification(code, valeur) on every subscriber. A
    // subscriber may unsubscribe itself or others during the call: those
    // removed are not called afterwards.
    void Notifie(unsigned int code, long valeur);

private:
    Liste mesAbonnes;
    // Notifications under way; while positive, removed subscriptions are
    // only blanked, and the cells go when the outermost walk ends.
    int maProfondeurNotification = 0;
};
