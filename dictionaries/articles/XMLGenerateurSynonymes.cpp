/*
 * Writes a synonym or antonym article from a model already in memory, and takes apart the link
 * identifiers that the article holds. GenereArticle resets the output state, then walks groups,
 * levels and words, each step appending to monTexte, so the order of calls is the order of the
 * text. EcrisNiveauSyn calls itself for sub-levels, and EcrisMotSyn numbers each link through
 * monNoLien. The identifier functions are the inverse of EcrisMotSyn: a change to the shape of the
 * identifiers must be made on both sides. Collecting words is a separate walk that neither writes
 * text nor looks at mesRelationsAffichees.
 */
#include "dictionaries/articles/XMLGenerateurSynonymes.h"

#include "base/constants/VocabulaireArticles.h"
#include "dictionaries/articles/TableRelationsSyn.h"

namespace {

UniChaine A(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// "syn_no_" and "fleche_" have the same length, so a search from here skips the underscores of any
// of the three prefixes.
constexpr int kDebutIdentifiant = 7;  // the length of "syn_ch_"

// The first "_" at or after `debut`, -1 without one.
int TrouveSouligne(std::u16string_view v, int debut)
{
    if (debut < 0 || static_cast<std::size_t>(debut) >= v.size()) return -1;
    const std::size_t i = v.find(u'_', static_cast<std::size_t>(debut));
    return i == std::u16string_view::npos ? -1 : static_cast<int>(i);
}

// The text of v from `debut`, cut before its first "/".
UniChaine JusquaBarre(std::u16string_view v, std::size_t debut)
{
    // The bound matters when the "_" is the last character: substr throws past the end, while a
    // start equal to the size gives an empty word.
    std::u16string_view reste = v.substr(std::min(debut, v.size()));
    const std::size_t barre = reste.find(u'/');
    if (barre != std::u16string_view::npos) reste = reste.substr(0, barre);
    return UniChaine(reinterpret_cast<const UniChar*>(reste.data()), static_cast<int>(reste.size()));
}

void CollecteNiveau(const NiveauSyn& niveau, uint8_t herite, bool pronominal, bool locutionsSeules,
                    std::vector<SynonymeCollecte>& sortie)
{
    // Relation 0 means "not given" here, so the level takes that of its parent. With levels 2, 0,
    // 0 nested in that order, the words of all three are collected with relation 2.
    const uint8_t relation = niveau.relation != 0 ? niveau.relation : herite;
    for (const ElementSyn& e : niveau.mots) {
        if (locutionsSeules && e.mot.Vue().find(u' ') == std::u16string_view::npos) continue;
        sortie.push_back({e.mot, relation, pronominal});
    }
    for (const auto& sous : niveau.sousNiveaux) CollecteNiveau(*sous, relation, pronominal, locutionsSeules, sortie);
}

}  // namespace

XMLGenerateurSynonymes::XMLGenerateurSynonymes() : XMLGenerateurOuvrage(UniChaine()) {}

XMLGenerateurSynonymes::~XMLGenerateurSynonymes() = default;

bool XMLGenerateurSynonymes::EstAffiche(const NiveauSyn& niveau) const
{
    if (!niveau.mots.empty() && RelationAffichee(niveau.relation)) return true;
    // Only the relation of a direct sub-level counts here, not whether it has words.
    for (const auto& sous : niveau.sousNiveaux)
        if (RelationAffichee(sous->relation)) return true;
    return false;
}

const UniChaine& XMLGenerateurSynonymes::GenereArticle(int position)
{
    using namespace XMLVocSynonymes;
    monNbSurlignages = 0;
    maPosition = position;
    monTexte.Vide();
    // Restarting the count gives the same identifiers each time the same model is written.
    monNoLien = 0;
    DebuteDocument();
    DebuteOuvrage(A(maNature ? "syn" : "ant"), DonneNbMots());
    EcrisListeMarques(mesMarques);
    if (mesSuperSens.size() == 1) {
        for (const auto& niveau : mesSuperSens.front()->niveaux)
            if (EstAffiche(*niveau)) EcrisNiveauSyn(*niveau);
    } else if (mesSuperSens.size() > 1) {
        UniChaine piece;
        // Several groups share one outer level under the name of relation 0; it is closed after
        // the last group.
        monTexte += piece.Format(kOuvreNiveau, &TableRelationsSyn::Nom(0));
        for (const auto& super : mesSuperSens) {
            bool affiche = false;
            for (const auto& niveau : super->niveaux) affiche = affiche || EstAffiche(*niveau);
            // A group with no level to show is skipped before its heading is written, so no
            // heading stands alone.
            if (!affiche) continue;
            monTexte += kSupersens.ouvrante;
            monTexte += kLigne.ouvrante;
            EcrisTexte(super->titre, monTexte);
            monTexte += kLigne.fermante;
            for (const auto& niveau : super->niveaux)
                if (EstAffiche(*niveau)) EcrisNiveauSyn(*niveau);
            monTexte += kSupersens.fermante;
        }
        monTexte += kFermeNiveau;
    }
    TermineOuvrage();
    TermineDocument();
    return monTexte;
}

void XMLGenerateurSynonymes::EcrisNiveauSyn(const NiveauSyn& niveau)
{
    using namespace XMLVocSynonymes;
    // A level with neither gloss nor words opens nothing, yet its sub-levels are still written.
    // The same flag decides the closing below, which keeps the elements balanced.
    const bool ouvert = !niveau.texte.EstVide() || !niveau.mots.empty();
    if (ouvert) {
        UniChaine piece;
        monTexte += piece.Format(kOuvreNiveau, &TableRelationsSyn::Nom(niveau.relation));
        monTexte += kOuvreListeSyn;
        monTexte += kLigne.ouvrante;
        if (!niveau.texte.EstVide()) {
            monTexte += niveau.mots.empty() ? kOuvreSensSeul : kOuvreSens;
            EcrisTexte(niveau.texte, monTexte);
        }
        EcrisListeMarques(niveau.marques);
        if (!niveau.texte.EstVide()) monTexte += kFermeSens;
        for (const ElementSyn& e : niveau.mots) EcrisMotSyn(e);
        monTexte += kLigne.fermante;
    }
    for (const auto& sous : niveau.sousNiveaux)
        if (RelationAffichee(sous->relation)) EcrisNiveauSyn(*sous);
    // The list and the level close after the recursion, so sub-levels are nested inside their
    // parent's elements.
    if (ouvert) {
        monTexte += kFermeListe;
        monTexte += kFermeNiveau;
    }
}

void XMLGenerateurSynonymes::EcrisMotSyn(const ElementSyn& element)
{
    using namespace XMLVocSynonymes;
    ++monNoLien;
    UniChaine id;
    // The word goes last because it may itself hold "_". As the first link, "chat" with numero 12
    // gives "syn_no_1_12_chat", and with numero 0 "syn_ch_1_chat".
    if (element.numero > 0)
        id.Format(A("%s%d_%d_%s"), &kPrefixeSynNo, monNoLien, element.numero, &element.mot);
    else
        id.Format(A("%s%d_%s"), &kPrefixeSynCh, monNoLien, &element.mot);
    // Both attributes escaped: a word holding "&" or a quotation mark keeps
    // the article well-formed (the link gives the word back unescaped).
    const UniChaine separateur =
        XMLGenerateurOuvrage::EchappeAttribut(element.separateur == kValeurF ? UniChaine() : element.separateur);
    id = XMLGenerateurOuvrage::EchappeAttribut(id);
    UniChaine piece;
    monTexte += piece.Format(kOuvreSyn, &id, &separateur);
    EcrisTexte(element.mot, monTexte);
    if (!element.contexte.EstVide()) {
        monTexte += kContexte.ouvrante;
        EcrisTexte(element.contexte, monTexte);
        monTexte += kContexte.fermante;
    }
    monTexte += kFermeSyn;
}

void XMLGenerateurSynonymes::CollecteSynonymesLocutions(const XMLGenerateurSynonymes& generateur,
                                                        std::vector<SynonymeCollecte>& sortie, bool locutionsSeules)
{
    for (const auto& super : generateur.mesSuperSens) {
        const std::u16string_view titre = super->titre.Vue();
        // The second form needs the typographic apostrophe; a heading with a straight one is not
        // taken as pronominal.
        const bool pronominal = titre.substr(0, 3) == u"se " || titre.substr(0, 2) == u"s\u2019";
        for (const auto& niveau : super->niveaux) CollecteNiveau(*niveau, 0, pronominal, locutionsSeules, sortie);
    }
}

char XMLGenerateurSynonymes::DonneTypeIdSynonyme(const UniChaine& id)
{
    const std::u16string_view v = id.Vue();
    if (v.substr(0, 7) == u"fleche_") return '(';
    if (v.substr(0, 7) == u"syn_no_") return ')';
    if (v.substr(0, 7) == u"syn_ch_") return '*';
    return 0;
}

void XMLGenerateurSynonymes::ExtraisMotIdSynonyme(const UniChaine& id, UniChaine& mot)
{
    const std::u16string_view v = id.Vue();
    // In "syn_ch_3_chat/x" the search starts at the "3" and finds the "_" at 8; the word starts at
    // 9 and stops at the "/", giving "chat".
    const int i = TrouveSouligne(v, kDebutIdentifiant);
    if (i < 0) return;
    mot = JusquaBarre(v, static_cast<std::size_t>(i) + 1);
}

void XMLGenerateurSynonymes::ExtraisSensEtMotIdSynonyme(const UniChaine& id, int& numero, UniChaine& mot)
{
    const std::u16string_view v = id.Vue();
    const int i = TrouveSouligne(v, kDebutIdentifiant);
    if (i < 0) return;
    const int j = TrouveSouligne(v, i + 1);
    if (j < 0) return;
    // In "syn_no_3_12_chat", i is 8 and j is 11: the two characters from 9 give 12, and the word
    // starts at 12.
    numero = DonneNombreLien(v.substr(static_cast<std::size_t>(i) + 1, static_cast<std::size_t>(j - i - 1)));
    mot = JusquaBarre(v, static_cast<std::size_t>(j) + 1);
}
