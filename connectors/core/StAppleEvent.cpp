/*
 * Wraps one outgoing event: parameters and attributes are added first, then it is sent with or
 * without waiting for a reply. Failures are thrown as OSErr values, so callers catch a number and
 * not a std::exception.
 */
#include "connectors/core/StAppleEvent.h"

#include "connectors/core/UtilAE.h"
#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/EnvoiAE.h"

StAppleEvent::StAppleEvent(AEEventClass classe, AEEventID id, const AEDesc& cible)
    : mEvenement(AEDesc::Evenement(classe, id, cible, -1, 0))
{}

void StAppleEvent::AjouteParametre(AEKeyword motCle, const AEDesc& desc)
{
    mEvenement.MetsParametre(motCle, desc);
}

void StAppleEvent::AjouteAttribut(AEKeyword motCle, const AEDesc& desc)
{
    mEvenement.MetsAttribut(motCle, desc);
}

void StAppleEvent::Envoie(int /*priorite*/)
{
    OSErr err =
        plat::EnvoiAE::Envoie(mEvenement, nullptr, plat::kAENoReply | plat::kAENeverInteract, UtilAE::sDelaiMaxAE);
    if (err != plat::noErr) throw err;
}

void StAppleEvent::EnvoieEtLisReponse(DescType type, AEDesc& desc, AEKeyword motCle)
{
    // Clears the reply of an earlier send, so that a failed one cannot leave old data to be read.
    mReponse = AEDesc();
    OSErr err = UtilAE::EnvoieSurFil(mEvenement, mReponse, UtilAE::sDelaiMaxAE);
    if (err != plat::noErr) throw err;
    const AEDesc* parametre = mReponse.Parametre(motCle);
    // A missing result is first explained by the reply's own error number; when that is absent,
    // unreadable or 0, errAEDescNotFound is thrown instead.
    if (parametre == nullptr) {
        const AEDesc* errn = mReponse.Parametre(plat::keyErrorNumber);
        AEDesc n;
        if (errn != nullptr && plat::CoercionsAE::Coerce(*errn, plat::typeSInt16, n) == plat::noErr) {
            OSErr e = UtilAE::LisCourtDesc(n);
            if (e != plat::noErr) throw e;
        }
        throw plat::errAEDescNotFound;
    }
    if (plat::CoercionsAE::Coerce(*parametre, type, desc) != plat::noErr) throw UtilAE::kErrCoercionLecteur;
}
