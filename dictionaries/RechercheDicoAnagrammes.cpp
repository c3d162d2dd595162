/*
 * Answers an anagram query in three steps: the query becomes a letter key, the automaton finds the
 * keys near it, and each key number leads to word numbers in the indexed file. The main-list
 * search then turns those numbers into records, which are filtered here before being appended.
 * Automaton and index share one file, and a search needs both open.
 */
#include "dictionaries/RechercheDicoAnagrammes.h"

#include "base/text/CleAnagramme.h"

namespace bdx {

RechercheDicoAnagrammes::RechercheDicoAnagrammes(const UniChemin& chemin, RechercheDicoZaduzodu* principale)
    : monAutomate(std::make_unique<AutomateAcycliqueMin>(chemin, 0)), maPrincipale(principale)
{
    if (!monAutomate->EstOuvert()) return;
    auto fichier = std::make_unique<FichierIndexe>();
    try {
        // The index begins where the automaton ends, so the automaton's length serves as its
        // offset.
        fichier->Ouvre(chemin, monAutomate->DonneLongueur());
    } catch (...) {
        // monFichier stays null here, so EstOuvert is false and Recherche appends nothing.
        return;
    }
    monFichier = std::move(fichier);
}

RechercheDicoAnagrammes::~RechercheDicoAnagrammes()
{
    if (monFichier) monFichier->Ferme();
}

bool RechercheDicoAnagrammes::LisNumerosDeMots(uint32_t numero, ListeT<uint32_t>& numeros)
{
    if (!monFichier) return false;
    uint64_t nombre = 0;
    if (!monFichier->PositionneSurEnregistrement(numero, nombre)) return false;
    for (uint64_t i = 0; i < nombre; ++i) {
        uint64_t n = 0;
        // Word numbers are 32-bit, so a larger value ends the reading; numbers already appended
        // stay in the list.
        if (!monFichier->LisEntierCompact(n) || n > 0xFFFFFFFFu) return false;
        numeros.AjouteFin(static_cast<uint32_t>(n));
    }
    return true;
}

void RechercheDicoAnagrammes::Recherche(const UniChaine& requete, ListeInfoPourFormeDico& sortie,
                                        OptionsAutomate options, uint8_t nbVoyellesAjoutees, uint32_t max)
{
    if (!EstOuvert()) return;
    // The bound counts what the list already holds: with 3 records present and max 10, appending
    // stops at 13.
    const unsigned long plein = max == 0 ? ~0ul : sortie.DonneTaille() + max;
    const std::u16string cle = CleAnagramme(requete.Vue());
    if (cle.size() > static_cast<size_t>(kNbLettresMax)) return;
    const uint32_t filtres = options.drapeaux;
    // The automaton gets only the comparison flags; the filter flags, kept in filtres, are applied
    // to the records below.
    options.drapeaux &= RechercheDicoZaduzodu::kMasqueComparaison;
    ListeMotsTrouves cles;
    monAutomate->ChercheClesApprochees(
        UniChaine(reinterpret_cast<const UniChar*>(cle.data()), static_cast<int>(cle.size())), cles, options,
        nbVoyellesAjoutees);
    ListeT<uint32_t> numeros(16);
    ListeInfoPourFormeDico formes(16);
    for (const MotTrouve& c : cles) {
        // Tested before the key's record is read, so a full list costs no further file access.
        if (sortie.DonneTaille() >= plein) break;
        numeros.Vide();
        LisNumerosDeMots(c.monNumero, numeros);
        for (unsigned long i = 0; i < numeros.DonneTaille(); ++i) {
            formes.Vide();
            if (!maPrincipale->DonneFormesParNumero(numeros[i], formes)) continue;
            for (unsigned long j = 0; j < formes.DonneTaille(); ++j) {
                const InfoPourFormeDico& f = formes[j];
                if (!RechercheDico::EstFormeVisible(f)) continue;
                if ((filtres & kSeulementCourantes) && !(f.booleens & InfoPourFormeDico::kCourante)) continue;
                if (f.maCateg == 68 && !(filtres & kAvecNomsPropres)) continue;
                sortie.AjouteFin(f);
                if (sortie.DonneTaille() >= plein) return;
            }
        }
    }
}

}  // namespace bdx
