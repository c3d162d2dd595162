// The query interface's operations for the works of the dictionaries window
// (InterfaceAnalex.h): thin members over its lookups and searches, and the
// article generators of the installed article services.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dictionaries/FamillesMots.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "engine/words/Analex.h"

namespace {

void Libere(InterfaceAnalex::ListeMotsResultat& liste)
{
    for (InterfaceAnalex::MotResultat* r : liste) delete r;
    liste.clear();
}

}  // namespace

InterfaceAnalex::MotResultat* InterfaceAnalex::ChercheFormeDictionnaire(const UniChaine& texte)
{
    if (texte.EstVide()) return nullptr;
    int sautes = 0;
    ListeMotsResultat liste = DonneListeFormes(texte, &sautes, nullptr, true, false);
    if (liste.empty()) return nullptr;
    const std::size_t i =
        sautes >= 0 && static_cast<std::size_t>(sautes) < liste.size() ? static_cast<std::size_t>(sautes) : 0;
    MotResultat* choisi = liste[i];
    liste[i] = nullptr;
    Libere(liste);
    return choisi;
}

XMLGenerateurDefinitions* InterfaceAnalex::DonneArticleDefinitions(MotResultat& resultat, bool complet,
                                                                   bool annexesDifferees)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (services == nullptr || !resultat.EstRempli()) return nullptr;
    CompleteMotResultat(resultat);
    return services->CreeGenerateurDefinitions(*this, resultat, complet, annexesDifferees, DonneTasDefinitions());
}

void InterfaceAnalex::CompleteArticleDefinitions(MotResultat& resultat, bool complet,
                                                 XMLGenerateurDefinitions* generateur)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (services == nullptr || generateur == nullptr) return;
    // The reading the generator was made from may be gone since: the record
    // is validated again, never read through a stale pointer.
    ValideMotResultat(resultat);
    services->CompleteGenerateurDefinitions(*this, resultat, complet, generateur);
}

XMLGenerateurDefinitions* InterfaceAnalex::DonneArticleDefinitionsForme(const MotResultat&, const UniChaine& forme,
                                                                        std::int32_t numero, MotResultat* sortie,
                                                                        bool complet)
{
    if (forme.EstVide() && numero <= 0) return nullptr;
    Tas* tas = DonneTasSynonymes();
    const std::string octets = forme.PreteCString(UniChaine::kCodageMacRoman);
    MotResultat fiche;
    // The reading of a text under a lexeme (0: any), in the synonyms' pool.
    const auto lis = [&](const std::string& texte, std::int32_t no) {
        fiche.RemplisMotResultat(no, texte.c_str(), 0, nullptr, nullptr);
        return fiche.mot[0] != '\0' && RemplisMotResultat(fiche, tas, 4) != 0;
    };
    bool trouve = lis(octets, numero > 0 ? numero : 0);
    if (!trouve && numero > 0) {
        // The lexicon's text of that entry.
        Analex* analex = DonneAnalex();
        int n = 0;
        const char* texte = analex != nullptr ? analex->DonneDefinition(numero, &n) : nullptr;
        if (texte != nullptr && n > 0) trouve = lis(std::string(texte, static_cast<std::size_t>(n)), numero);
    }
    if (!trouve) {
        // The text alone: its first reading, else the bare text.
        lis(octets, 0);
        if (fiche.noMot == 0) CompleteMotResultat(fiche);
    }
    if (sortie != nullptr) *sortie = fiche;
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (services == nullptr || !fiche.EstRempli()) return nullptr;
    return services->CreeGenerateurDefinitions(*this, fiche, complet, true, tas);
}

void InterfaceAnalex::DonneGenerateursSynonymes(MotResultat& resultat, XMLGenerateurSynonymes** synonymes,
                                                XMLGenerateurSynonymes** antonymes)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (synonymes != nullptr) *synonymes = nullptr;
    if (antonymes != nullptr) *antonymes = nullptr;
    if (services == nullptr || !resultat.EstRempli()) return;
    // A record without a valid reading takes it in the synonyms' pool.
    ValideMotResultat(resultat, DonneTasSynonymes());
    if (resultat.noMot == 0) CompleteMotResultat(resultat);
    if (synonymes != nullptr) *synonymes = services->CreeGenerateurSynonymes(*this, resultat, true);
    if (antonymes != nullptr) *antonymes = services->CreeGenerateurSynonymes(*this, resultat, false);
}

XMLGenerateurMultiMots* InterfaceAnalex::DonneMultiMots(const UniChaine& texte, std::uint8_t option)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    return services != nullptr ? services->CreeGenerateurMultiMots(*this, texte, option) : nullptr;
}

XMLGenerateurDefinitions* InterfaceAnalex::CreeGenerateurDefinitions(MotResultat& resultat, bool complet, int)
{
    return DonneArticleDefinitions(resultat, complet, true);
}

void InterfaceAnalex::CompleteGenerateurDefinitions(MotResultat& resultat, int, XMLGenerateurDefinitions* generateur)
{
    CompleteArticleDefinitions(resultat, true, generateur);
}

XMLGenerateurDefinitions* InterfaceAnalex::CreeGenerateurMot(const MotResultat& contexte, const UniChaine& mot,
                                                             std::int32_t noMot, MotResultat* trouve, int)
{
    return DonneArticleDefinitionsForme(contexte, mot, noMot, trouve, true);
}

void InterfaceAnalex::CreeGenerateurSynonymes(MotResultat& resultat, int, XMLGenerateurSynonymes** synonymes,
                                              XMLGenerateurSynonymes** antonymes)
{
    DonneGenerateursSynonymes(resultat, synonymes, antonymes);
}

XMLGenerateurMultiMots* InterfaceAnalex::GenereMultiMots(const UniChaine& texte, bool pressePapier)
{
    return DonneMultiMots(texte, pressePapier ? 1 : 0);
}

void InterfaceAnalex::DonneFormesRemplacementTexte(MotResultat& consulte, const UniChaine& texteSens,
                                                   std::int32_t noMot, std::int32_t* indexDefaut,
                                                   std::list<UniChaine>& formes)
{
    if (indexDefaut != nullptr) *indexDefaut = 0;
    if (texteSens.EstVide()) return;
    std::unique_ptr<MotResultat> sens(CreeMotResultatDuTexte(noMot > 0 ? noMot : 0, texteSens));
    if (sens == nullptr || (sens->leMot == nullptr && noMot > 0)) sens.reset(CreeMotResultatDuTexte(0, texteSens));
    if (sens == nullptr) return;
    DonneFormesRemplacement(consulte, *sens, indexDefaut, formes);
}

bool InterfaceAnalex::RechercheAnagrammes(const UniChaine& lettres, unsigned options, bool liste,
                                          ListeMotsResultat* sortie, int* nb, int* total, UniChaine* apercu)
{
    unsigned o = options & ~0x18u;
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

void InterfaceAnalex::DonneFamilles(MotResultat& resultat, bool liste, std::vector<ListeMotsResultat>* sortie, int* nb)
{
    if (nb != nullptr) *nb = 0;
    if (resultat.noMot <= 0) return;
    int compte = 0;
    for (const std::uint16_t ligne : FamillesMots::Donne().DonneFamille(resultat.noMot)) {
        std::set<int> membres;
        DonneNumerosZaduzodu06(ligne, membres);
        if (membres.empty()) continue;
        compte += static_cast<int>(membres.size());
        if (!liste || sortie == nullptr) continue;
        ListeMotsResultat famille;
        for (const int membre : membres)
            if (MotResultat* r = CreeMotResultat(membre, 0, nullptr, 4); r != nullptr) famille.push_back(r);
        sortie->push_back(std::move(famille));
    }
    if (nb != nullptr) *nb = compte;
}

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

unsigned InterfaceAnalex::DonneNbHistorique(MotResultat& resultat)
{
    unsigned total = 0;
    DonneNombresHistoire(resultat, &total, nullptr, nullptr);
    return total;
}

XMLGenerateurHistorique* InterfaceAnalex::DonneArticleHistorique(MotResultat& resultat)
{
    ServicesArticlesDico* services = ServicesArticlesDico::DonneInstalles();
    if (services == nullptr || !resultat.EstRempli()) return nullptr;
    return services->CreeGenerateurHistorique(*this, resultat);
}

void InterfaceAnalex::OrdonnePropositions(ListeMotsResultat& liste, int* general, int* verbe, unsigned options)
{
    constexpr std::uint32_t kMasqueTexte = 0x4;
    constexpr std::uint32_t kMasqueMultiMots = 0x200;
    constexpr std::uint32_t kMasqueLectureSimple = 0x100;
    constexpr int kCategorieInterjection = 1;
    const bool exclamation = (options & 0x100u) != 0;
    const int categorie = static_cast<int>(options & 0xFFu);
    // The records the indexes point to, found again after the sort.
    const auto pointe = [&](const int* index) -> const MotResultat* {
        if (index == nullptr || *index < 0 || static_cast<std::size_t>(*index) >= liste.size()) return nullptr;
        return liste[static_cast<std::size_t>(*index)];
    };
    const MotResultat* pointeGeneral = pointe(general);
    const MotResultat* pointeVerbe = pointe(verbe);
    std::size_t tete = 0;
    while (tete < liste.size() && liste[tete] != nullptr &&
           (liste[tete]->masqueFormat & (kMasqueTexte | kMasqueMultiMots)) != 0)
        ++tete;
    struct Cle {
        int groupe;
        int corrige;
        int frequence;
    };
    std::vector<std::pair<Cle, MotResultat*>> lectures;
    for (std::size_t i = tete; i < liste.size(); ++i) {
        MotResultat* r = liste[i];
        Cle cle{2, 1, -1};
        if (r != nullptr) {
            if (exclamation && r->noCateg == kCategorieInterjection)
                cle.groupe = 0;
            else if (categorie != 0 && r->noCateg == categorie)
                cle.groupe = 1;
            cle.corrige = (r->masqueFormat & kMasqueLectureSimple) != 0 ? 0 : 1;
            cle.frequence = DonneFrequence(*r);
        }
        lectures.emplace_back(cle, r);
    }
    std::stable_sort(lectures.begin(), lectures.end(), [](const auto& a, const auto& b) {
        if (a.first.groupe != b.first.groupe) return a.first.groupe < b.first.groupe;
        if (a.first.corrige != b.first.corrige) return a.first.corrige < b.first.corrige;
        return a.first.frequence > b.first.frequence;
    });
    for (std::size_t i = 0; i < lectures.size(); ++i) liste[tete + i] = lectures[i].second;
    const auto retrouve = [&](int* index, const MotResultat* r) {
        if (index == nullptr || r == nullptr) return;
        for (std::size_t i = 0; i < liste.size(); ++i)
            if (liste[i] == r) {
                *index = static_cast<int>(i);
                return;
            }
    };
    retrouve(general, pointeGeneral);
    retrouve(verbe, pointeVerbe);
    // A typed search: the multi-word option of a text not pasted.
    int plusieursA = 0, plusieursB = 0;
    VerifieMultiMots(liste, &plusieursA, &plusieursB, 0);
}
