#pragma once
// An object of a scriptable mail program, as a target address and an object
// specifier (from the application itself): the list of its windows, items
// of a list with their class, and the properties the request server reads
// (floating, HTML, name, the message of a window, the selected text). Every
// read answers false, 0 or empty on error.

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"
#include "connectors/core/StAEDescriptor.h"
#include "platform/sys/Processus.h"

class ObjetAE {
public:
    // The application itself.
    explicit ObjetAE(const AEDesc& cible);
    ObjetAE(const AEDesc& cible, const AEDesc& spec) : maCible(cible), monSpec(spec) {}

    // The element list of every window ('cwin', form "all", as a 'list').
    bool DonneFenetres(AEDesc& liste) const;
    // The count of a list.
    static long Compte(const AEDesc& liste);
    // Item n (from 1) of a list, with its class ('pcls'); false on error.
    bool DonneItem(const AEDesc& liste, long n, ObjetAE& item, plat::OSType& classe) const;
    // 'isfl' and 'pHtm' ('bool').
    bool EstFlottant() const;
    bool EstHTML() const;
    // 'pnam' ('utxt'); "msng" gives empty.
    std::string DonneNom() const;
    // The application's selected text ('pusl', 'utxt'); false on error.
    bool DonneTexteSelectionne(UniChaine& texte) const;
    // The message of a window (property 'pMsg').
    ObjetAE DonneMessage() const;

    const AEDesc& DonneCible() const { return maCible; }
    const AEDesc& DonneSpec() const { return monSpec; }

private:
    bool LisBooleen(plat::OSType propriete) const;

    AEDesc maCible;
    AEDesc monSpec;
};
