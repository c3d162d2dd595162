#pragma once
// What the agent remembers between the connectors' calls: the texts whose
// correction was asked (texteur identifiers, oldest first, no duplicates),
// the mails already checked (mail identifiers, the same), and for each
// texteur the host's whole text at its last correction.
//
// The two lists compare identifiers exactly (UniChaine::Egal) and keep at
// most kMaxEntrees each: before an entry is added to a list that holds that
// many, its oldest entry goes, even when the new identifier is already
// there; an identifier that leaves the requested corrections takes its text
// with it. The texts are ordered by UniChaine::operator< (localised, without
// case), so identifiers that differ only in case share one text, kept
// under the first one's case; a text is read back only under an identifier
// equal to its key.
//
// The records start empty and are never saved. One thread at a time (the
// agent serves its messages on its main thread).

#include <cstddef>
#include <map>
#include <vector>

#include "base/text/UniChaine.h"

class RegistreCorrections {
public:
    static constexpr std::size_t kMaxEntrees = 50;

    // The agent's records, for the whole process.
    static RegistreCorrections& DuProcessus();

    void EnregistreCorrection(const UniChaine& idTexteur, const UniChaine& texte);
    // Takes the identifier out of both lists and its text out of the map.
    void DesenregistreCorrection(const UniChaine& idTexteur);
    bool CorrectionDemandee(const UniChaine& idTexteur) const;
    void EnregistreCourriel(const UniChaine& idCourriel);
    bool CourrielTraite(const UniChaine& idCourriel) const;
    // The text recorded under a key equal to the identifier; empty when none.
    UniChaine TexteDerniereCorrection(const UniChaine& idTexteur) const;

    std::size_t NbCorrectionsDemandees() const { return mesCorrectionsDemandees.size(); }
    std::size_t NbCourrielsTraites() const { return mesCourrielsTraites.size(); }
    std::size_t NbTextes() const { return mesDernieresCorrections.size(); }
    // The key under which the map holds the identifier's text (the case of
    // the first one inserted); empty when none.
    UniChaine CleTexte(const UniChaine& idTexteur) const;

private:
    // Makes room for one entry; the identifier that left, when one did.
    static bool FaisPlace(std::vector<UniChaine>& liste, UniChaine& parti);
    static void Ajoute(std::vector<UniChaine>& liste, const UniChaine& id);
    static bool Contient(const std::vector<UniChaine>& liste, const UniChaine& id);
    static void Retire(std::vector<UniChaine>& liste, const UniChaine& id);

    std::vector<UniChaine> mesCorrectionsDemandees;
    std::vector<UniChaine> mesCourrielsTraites;
    std::map<UniChaine, UniChaine> mesDernieresCorrections;
};
