// The query interface's operations for the works of the dictionaries window
// (InterfaceAnalex.h): thin members over its lookups and searches, and the
// article generators of the installed article services.

#include <memory>

#include "dictionaries/FamillesMots.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"

namespace {

// Slots set to null beforehand are skipped by delete, which is how a caller keeps one record out
// of the release.
void Libere(InterfaceAnalex::ListeMotsResultat& liste)
{
    for (InterfaceAnalex::MotResultat* r : liste) delete r;
    liste.clear();
}

}  // namespace

// Keeps one record of the list and frees the others. The caller owns the result; an empty text or
// a list without forms gives null.
InterfaceAnalex::MotResultat* InterfaceAnalex::ChercheFormeDictionnaire(const UniChaine& texte)
{
    if (texte.EstVide()) return nullptr;
    int sautes = 0;
    ListeMotsResultat liste = DonneListeFormes(texte, &sautes, nullptr, true, false);
    if (liste.empty()) return nullptr;
    // The count of skipped forms is used as the index of the first one kept. With 5 forms, 2 picks
    // the third; 5 or a negative value is out of range and falls back to the first.
    const std::size_t i =
        sautes >= 0 && static_cast<std::size_t>(sautes) < liste.size() ? static_cast<std::size_t>(sautes) : 0;
    MotResultat* choisi = liste[i];
    liste[i] = nullptr;
    Libere(liste);
    return choisi;
}

// Completes the caller's record in place before the services read it, so the record may differ
// after the call. Null comes back when no services are installed or the record is not filled; the
// last argument is not used.
XMLGenerateurDefinitions* InterfaceAnalex::CreeGenerateurDefinitions(MotResultat& resultat, bool complet, int)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (services == nullptr || !resultat.EstRempli()) return nullptr;
    CompleteMotResultat(resultat);
    return services->CreeGenerateurDefinitions(*this, resultat, complet);
}

void InterfaceAnalex::CompleteGenerateurDefinitions(MotResultat& resultat, int, XMLGenerateurDefinitions* generateur)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (services == nullptr || generateur == nullptr) return;
    // The reading the generator was made from may be gone since: the record
    // is validated again, never read through a stale pointer.
    ValideMotResultat(resultat);
    services->CompleteGenerateurDefinitions(*this, resultat, generateur);
}

// Looks for a record in four steps, from the most precise to the least: text with number, number
// alone, the text's first reading, then a bare record holding only the text. Each step runs only
// if those before it left nothing. Without a text or a positive number, it returns null and leaves
// `trouve` as it was.
XMLGenerateurDefinitions* InterfaceAnalex::CreeGenerateurMot(const MotResultat&, const UniChaine& mot,
                                                             std::int32_t noMot, MotResultat* trouve, int option)
{
    if (mot.EstVide() && noMot <= 0) return nullptr;
    std::unique_ptr<MotResultat> fiche;
    if (!mot.EstVide()) {
        fiche.reset(CreeMotResultatDuTexte(noMot, mot));
        // A record without a reading is dropped only when a number was asked, so that the number
        // can be tried alone. Without a number it is kept, and the later steps are not run.
        if (fiche != nullptr && fiche->leMot == nullptr && noMot > 0) fiche.reset();
    }
    if (fiche == nullptr && noMot > 0) {
        fiche.reset(CreeMotResultat(noMot, 0, nullptr, 4));
        if (fiche != nullptr && fiche->leMot == nullptr) fiche.reset();
    }
    if (fiche == nullptr) {
        // The text alone: its first reading when it has one.
        fiche.reset(DonnePremierMotResultat(mot));
        if (fiche == nullptr) {
            // The buffer starts at zero and the conversion is given its size, so a long text
            // cannot run past the end of it.
            char octets[MotResultat::kTailleTexte] = {};
            mot.PreteCString(UniChaine::kCodageMacRoman, sizeof octets, octets);
            fiche = std::make_unique<MotResultat>();
            fiche->RemplisMotResultat(0, octets, 0, nullptr, nullptr);
        }
    }
    XMLGenerateurDefinitions* generateur = CreeGenerateurDefinitions(*fiche, true, option);
    // Copied after the generator is made, because CreeGenerateurDefinitions completes the record
    // on its way. The copy is needed since `fiche` is deleted on return.
    if (trouve != nullptr) *trouve = *fiche;
    return generateur;
}

// Each output is optional, and one left null spares its generator. The last argument of the
// service tells the two apart: true for synonyms, false for antonyms.
void InterfaceAnalex::CreeGenerateurSynonymes(MotResultat& resultat, int, XMLGenerateurSynonymes** synonymes,
                                              XMLGenerateurSynonymes** antonymes)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    // Both outputs are set to null before the first return, so that a caller can test them even
    // when nothing was made.
    if (synonymes != nullptr) *synonymes = nullptr;
    if (antonymes != nullptr) *antonymes = nullptr;
    if (services == nullptr || !resultat.EstRempli()) return;
    CompleteMotResultat(resultat);
    if (synonymes != nullptr) *synonymes = services->CreeGenerateurSynonymes(*this, resultat, true);
    if (antonymes != nullptr) *antonymes = services->CreeGenerateurSynonymes(*this, resultat, false);
}

// Turns the text of a sense into a record, then leaves the work to DonneFormesRemplacement. If no
// record can be made, the default index is 0 and the list of forms is left as it was.
void InterfaceAnalex::DonneFormesRemplacementTexte(MotResultat& consulte, const UniChaine& texteSens,
                                                   std::int32_t noMot, std::int32_t* indexDefaut,
                                                   std::list<UniChaine>& formes)
{
    if (indexDefaut != nullptr) *indexDefaut = 0;
    if (texteSens.EstVide()) return;
    std::unique_ptr<MotResultat> sens(CreeMotResultatDuTexte(noMot > 0 ? noMot : 0, texteSens));
    // A number that gives no reading for this text is given up and the text is tried alone. With
    // no number asked, a record without a reading is accepted.
    if (sens == nullptr || (sens->leMot == nullptr && noMot > 0)) sens.reset(CreeMotResultatDuTexte(0, texteSens));
    if (sens == nullptr) return;
    DonneFormesRemplacement(consulte, *sens, indexDefaut, formes);
}

// Exchanges bits 0x08 and 0x10 before the search: 0x09 becomes 0x11, and both bits together stay
// both. ChercheAnagrammes thus takes 0x08 received here as its permission for additions, and 0x10
// as the one for deletions.
bool InterfaceAnalex::RechercheAnagrammes(const UniChaine& lettres, unsigned options, bool liste,
                                          ListeMotsResultat* sortie, int* nb, int* total, UniChaine* apercu)
{
    unsigned o = options & ~0x18u;
    // Both tests read the options received, not the word being built; otherwise the bit just set
    // would be exchanged back and both would end up set.
    if (options & 0x08) o |= 0x10;
    if (options & 0x10) o |= 0x08;
    return ChercheAnagrammes(lettres, o, liste ? sortie : nullptr, nb, total, apercu);
}

bool InterfaceAnalex::RechercheMotif(const UniChaine& motif, unsigned options, bool liste, ListeMotsResultat* sortie,
                                     int* nb, int* total)
{
    // Counting runs the whole search too (the counts need it), making no
    // record.
    return ChercheMotif(motif, options, true, liste ? sortie : nullptr, nb, total);
}

// Adds one list of records per family that has members, without clearing the output; the caller
// owns the records. When only the count is wanted, no record is made.
void InterfaceAnalex::DonneFamilles(MotResultat& resultat, bool liste, std::vector<ListeMotsResultat>* sortie, int* nb)
{
    if (nb != nullptr) *nb = 0;
    if (resultat.noMot <= 0) return;
    int compte = 0;
    for (const std::uint16_t ligne : FamillesMots::Donne().DonneFamille(resultat.noMot)) {
        std::set<int> membres;
        DonneNumerosZaduzodu06(ligne, membres);
        if (membres.empty()) continue;
        // Members are counted family by family, so a word in two families counts twice: families
        // of 3 and 4 members give 7. The count is taken before the records are made, and a member
        // for which none can be made is still in it.
        compte += static_cast<int>(membres.size());
        if (!liste || sortie == nullptr) continue;
        ListeMotsResultat famille;
        for (const int membre : membres)
            if (MotResultat* r = CreeMotResultat(membre, 0, nullptr, 4); r != nullptr) famille.push_back(r);
        sortie->push_back(std::move(famille));
    }
    if (nb != nullptr) *nb = compte;
}

// Appends to the output without clearing it. A null index or a number that is not positive adds
// nothing.
void InterfaceAnalex::DonneAnalogies(IndexAnalogies* donnees, std::int32_t noMot, std::vector<Analogie>& sortie,
                                     bool avecNomsPropres)
{
    if (donnees == nullptr || noMot <= 0) return;
    IndexAnalogies::ListeGroupes groupes;
    donnees->DonneAnalogies(static_cast<std::uint32_t>(noMot), *this, groupes, avecNomsPropres, nullptr, nullptr,
                            nullptr);
    for (IndexAnalogies::GroupeAnalogie& g : groupes)
        if (g.mot != nullptr) sortie.emplace_back(g.mot.release(), std::move(g.codes));
}

// The total starts at 0, which is the answer if DonneNombresHistoire writes nothing; the other
// counts are not asked for.
unsigned InterfaceAnalex::DonneNbHistorique(MotResultat& resultat)
{
    unsigned total = 0;
    DonneNombresHistoire(resultat, &total, nullptr, nullptr);
    return total;
}

// Unlike the generators of definitions and synonyms, this one passes the record on without
// completing it first.
XMLGenerateurHistorique* InterfaceAnalex::CreeGenerateurHistorique(MotResultat& resultat)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (services == nullptr || !resultat.EstRempli()) return nullptr;
    return services->CreeGenerateurHistorique(*this, resultat);
}
