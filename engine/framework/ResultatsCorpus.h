#pragma once
// The result of a search in the corpus index: for each word found, each
// corpus file that holds it, with the file's attributes and the word's
// occurrences in it (offset of the word's first byte and its length in
// bytes). Words and files come in the order of the search's tables; the
// occurrences of a file in their order of discovery.

#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"
#include "engine/framework/AttributFichier.h"
#include "engine/framework/PositionSuffixe.h"

namespace bdx {

class ResultatsCorpus {
public:
    struct FichierTrouve {
        AttributsFichier mesAttributs;
        ListeT<PositionSuffixe> mesOccurrences;
    };
    struct MotTrouve {
        UniChaine monMot;
        ListeT<FichierTrouve> mesFichiers;
    };

    // Forgets every word.
    void Vide() { mesMots.Vide(); }

    // A new word, to which the next files go.
    void AjouteMot(const UniChaine& mot)
    {
        MotTrouve m;
        m.monMot = mot;
        mesMots.AjouteFin(m);
    }
    // A new file under the last word, to which the next occurrences go.
    void AjouteFichier(const AttributsFichier& attributs)
    {
        FichierTrouve f;
        f.mesAttributs = attributs;
        DernierMot().mesFichiers.AjouteFin(f);
    }
    // An occurrence in the last file of the last word.
    void AjouteOccurrence(const PositionSuffixe& occurrence)
    {
        ListeT<FichierTrouve>& fichiers = DernierMot().mesFichiers;
        fichiers[fichiers.DonneTaille() - 1].mesOccurrences.AjouteFin(occurrence);
    }

    unsigned long DonneNbMots() const { return mesMots.DonneTaille(); }
    const MotTrouve& DonneMot(unsigned long i) const { return mesMots[i]; }
    // The occurrences of every word in every file.
    unsigned long DonneNbOccurrences() const
    {
        unsigned long n = 0;
        for (unsigned long i = 0; i < mesMots.DonneTaille(); ++i)
            for (unsigned long j = 0; j < mesMots[i].mesFichiers.DonneTaille(); ++j)
                n += mesMots[i].mesFichiers[j].mesOccurrences.DonneTaille();
        return n;
    }

private:
    MotTrouve& DernierMot() { return mesMots[mesMots.DonneTaille() - 1]; }

    ListeT<MotTrouve> mesMots;
};

}  // namespace bdx
