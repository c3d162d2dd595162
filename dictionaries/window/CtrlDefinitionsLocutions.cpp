/*
 * Builds the article of definitions or of locutions for the consulted word, monMode telling which.
 * A change of word obtains a generator and counts its entries; CalculeResultats then configures
 * that generator and stores the article that DonneTexteArticle returns. A control with a master
 * borrows the master's generator, so the methods that use it refresh their pointer first, and only
 * a control without a master deletes it. A side pane follows the same path but can also be given a
 * word directly by AfficheDefinitionMot. Links clicked in the article are either answered in place
 * or turned into a state that the application opens.
 */
#include "dictionaries/window/CtrlDefinitionsLocutions.h"

#include <cstring>
#include <memory>
#include <vector>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/window/CtrlOuvrages.h"
#include "dictionaries/window/EtatAnalogies.h"
#include "dictionaries/window/EtatDefinitionsLocutions.h"
#include "dictionaries/window/EtatIllustrations.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

bool EstVarianteSansTitre(const UniChaine& variante)
{
    // For these two variants DonneTexteResultat returns the bare subject, without the title and
    // its count.
    return variante == U8("diaporama") || variante == U8("devinermot");
}

// The help texts of the disclosure button (the application's table).
constexpr int kBulleSensPrincipaux = 14;
constexpr int kBulleTousLesExemples = 15;
constexpr int kBulleMasquerLocutions = 18;
constexpr int kBulleAfficherLocutions = 19;

// The positions of the articles: the side pane's, the main view's.
constexpr int kPositionSecondaire = 1;
constexpr int kPositionPrincipale = 2;

// The text after a prefix (empty when the link is only the prefix).
std::u16string_view ApresPrefixe(const UniChaine& lien, std::size_t longueur)
{
    // The prefix is not compared here: the caller must already know the kind of the link and pass
    // the length of its prefix.
    const std::u16string_view v = lien.Vue();
    return v.size() > longueur ? v.substr(longueur) : std::u16string_view();
}

// The decimal number at the start of a text; -1 without digits.
std::int32_t NombreEnTete(std::u16string_view v)
{
    std::int64_t n = 0;
    std::size_t i = 0;
    // Stopping at nine digits keeps the value at 999999999 at most, which fits the 32-bit result.
    // "123_pomme" gives 123, and a text that starts with a letter gives -1.
    for (; i < v.size() && v[i] >= u'0' && v[i] <= u'9' && i < 9; ++i) n = n * 10 + (v[i] - u'0');
    return i == 0 ? -1 : static_cast<std::int32_t>(n);
}

UniChaine Texte(std::u16string_view v)
{
    // The view is copied into a string of its own, so the result stays valid after the link it was
    // cut from is gone.
    return UniChaine(reinterpret_cast<const UniChar*>(v.data()), static_cast<int>(v.size()))
        .DonneChaineDesechappeePourcent(UniChaine());
}

}  // namespace

// The master is not owned and must outlive this control, which reads the generator through it.
CtrlDefinitionsLocutions::CtrlDefinitionsLocutions(CtrlOuvrages* ctrlOuvrages, CtrlDefinitionsLocutions* maitre,
                                                   TexoDefs::eTypeDictionnaire mode, CtrlDictionnaires* ctrlDefinitions)
    : CtrlDictionnaires(ctrlOuvrages, ctrlDefinitions), monMode(mode), monMaitre(maitre)
{}

CtrlDefinitionsLocutions::CtrlDefinitionsLocutions(CtrlOuvrages* ctrlOuvrages, TexoDefs::eTypeDictionnaire mode,
                                                   CtrlDictionnaires* ctrlDefinitions)
    : CtrlDefinitionsLocutions(ctrlOuvrages, nullptr, mode, ctrlDefinitions)
{}

CtrlDefinitionsLocutions::~CtrlDefinitionsLocutions()
{
    // Deletes the generator for a control without a master; an attached control merely drops its
    // pointer.
    OublieGenerateur();
}

void CtrlDefinitionsLocutions::EmprunteGenerateur()
{
    // Read again at each use because the master deletes and recreates its generator when its word
    // or variant changes: a pointer kept from before would then dangle. Without a master this does
    // nothing.
    if (monMaitre != nullptr) monGenerateur = monMaitre->monGenerateur;
}

void CtrlDefinitionsLocutions::OublieGenerateur()
{
    // Ownership follows the master pointer: a borrowed generator is not deleted here. The field is
    // cleared in both cases, so calling this twice in a row is harmless.
    if (monMaitre == nullptr) delete monGenerateur;
    monGenerateur = nullptr;
}

XMLGenerateurDefinitions* CtrlDefinitionsLocutions::DonneGenerateur()
{
    EmprunteGenerateur();
    return monGenerateur;
}

UniChaine CtrlDefinitionsLocutions::DonneTitreResultats(std::int32_t nb)
{
    // Counts other than 0 and 1 take the plural, including -1, which DonneTexteResultat passes for
    // locutions when it has no count to give.
    if (monMode == TexoDefs::kLocutions) return U8(nb == 0 ? "Aucune locution" : nb == 1 ? "Locution" : "Locutions");
    return U8(nb == 0 ? "Aucune définition" : nb == 1 ? "Définition" : "Définitions");
}

UniChaine CtrlDefinitionsLocutions::DonneTexteComplementaire(int mode)
{
    EmprunteGenerateur();
    // The generator exists for a word only after CompteResultats or AfficheDefinitionMot; without
    // one, or for another mode, the complement is empty.
    if (mode == 2 && monGenerateur != nullptr && monMotResultat.EstRempli()) return monGenerateur->DonneHomographes();
    return {};
}

UniChaine CtrlDefinitionsLocutions::DonneTexteResultat(UniChaine mot, bool gras)
{
    const bool locutions = monMode == TexoDefs::kLocutions;
    UniChaine sujet;
    std::int32_t nb;
    if (mot.EstVide()) {
        // A count of -1 means that nothing has been counted yet. An attached control counts at
        // this point, from the generator its master holds now.
        if (monMaitre != nullptr && monNbResultats == -1) {
            EmprunteGenerateur();
            CompteTypes();
        }
        nb = locutions ? monCompteLocutions : monCompteDefinitions;
        sujet = DonneTexteLigneResultat(gras);
    } else {
        sujet = mot;
        // A word supplied by the caller comes without a count, so the wording is fixed:
        // "Définition de" the word, or "Locutions avec" the word.
        nb = locutions ? -1 : 1;
    }
    if (EstVarianteSansTitre(maVarianteXSL)) return sujet;
    UniChaine texte = DonneTitreResultats(nb);
    if (!sujet.EstVide()) {
        texte += U8(locutions ? " avec " : " de ");
        texte += sujet;
    }
    return texte;
}

std::int32_t CtrlDefinitionsLocutions::DonneGenreOuvrage()
{
    return EstSecondaire() ? 1 : 0;
}

TexoDefs::eTypeDictionnaire CtrlDefinitionsLocutions::DonneTypeDictionnaire()
{
    // A side pane reports its own type whatever its mode, so callers cannot learn from this
    // whether it shows definitions or locutions.
    return EstSecondaire() ? TexoDefs::kDefinitionsSecondaires : monMode;
}

std::int32_t CtrlDefinitionsLocutions::DonneNbResultats()
{
    // An attached control may be asked before it has counted; the base would then return the -1
    // placeholder.
    if (monMaitre != nullptr && monNbResultats == -1) {
        EmprunteGenerateur();
        CompteTypes();
    }
    return CtrlDictionnaires::DonneNbResultats();
}

bool CtrlDefinitionsLocutions::CalculeResultats()
{
    // Returns false when the stored article is still current, without asking for a redraw.
    if (!monCalculRequis) return false;
    EmprunteGenerateur();
    if (monGenerateur != nullptr) {
        // The illustrations are shown, and linked to their plates, only
        // while the visual dictionary's module is there.
        panorel::DonneesPanorelFormatElvorin* donnees = DonneDonneesPanorel();
        // Set again at each computation, since the availability of the illustrations can change
        // while the same generator is kept.
        monGenerateur->monIllustrationsDisponibles = donnees != nullptr && donnees->ModuleEstDisponible();
        // The generator may be shared between a master and its attached controls, so each one
        // applies its own variant before generating.
        monGenerateur->MetsVarianteFeuille(maVarianteXSL);
        if (maVarianteXSL == U8("devinermot") && monMotResultat.EstRempli())
            monGenerateur->MetsFormesDuMot(&monInterfaceAnalex, &monMotResultat, true);
        // Applied only for a chosen locution: without one, the generator keeps the target it
        // already has.
        if (!maLocutionSelectionnee.EstVide()) monGenerateur->MetsLocutionCible(maLocutionSelectionnee);
        monInterfaceAnalex.CompleteGenerateurDefinitions(monMotResultat, 1, monGenerateur);
        // The position distinguishes the articles of the side pane from those of the main view,
        // which can be shown together.
        const int position = EstSecondaire() ? kPositionSecondaire : kPositionPrincipale;
        monArticle = monMode == TexoDefs::kLocutions ? monGenerateur->GenereLocutions(position)
                                                     : monGenerateur->GenereDefinitions(position);
    } else {
        // Clears the article, so that the previous word's text does not remain when there is
        // nothing to generate.
        monArticle = UniChaine();
    }
    // Lowered before the redraw request, so a computation asked for during it finds the article
    // ready.
    monCalculRequis = false;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

void CtrlDefinitionsLocutions::CompteResultats()
{
    // The old generator goes first, as the pointer is about to be overwritten. With no master and
    // no word the pointer stays null and CompteTypes sets the counts to 0.
    OublieGenerateur();
    if (monMaitre != nullptr) {
        EmprunteGenerateur();
    } else if (monMotResultat.EstRempli()) {
        // A side pane shows another word than the one the engine read last:
        // its record is looked up again.
        if (EstSecondaire()) monMotResultat.leMot = nullptr;
        monGenerateur = monInterfaceAnalex.CreeGenerateurDefinitions(monMotResultat, !EstSecondaire(), 1);
    }
    CompteTypes();
}

void CtrlDefinitionsLocutions::CompteTypes()
{
    EmprunteGenerateur();
    // Without a generator the counts become 0, not -1: the word has been looked at and has nothing
    // to show, so no later call counts again.
    if (monGenerateur == nullptr) {
        monCompteDefinitions = monCompteLocutions = monNbResultats = 0;
        return;
    }
    monCompteDefinitions = monGenerateur->monNbDefinitions;
    // Both kinds of locutions are added: five ordinary and one faulty give 6. In locution mode
    // that is also monNbResultats, while both counts are kept for the titles.
    monCompteLocutions = monGenerateur->monNbLocutions + monGenerateur->monNbLocutionsFautives;
    monNbResultats = monMode == TexoDefs::kLocutions ? monCompteLocutions : monCompteDefinitions;
}

void CtrlDefinitionsLocutions::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    if (resultat != nullptr)
        monMotResultat = *resultat;
    else
        monMotResultat.EffaceMotResultat();
    // The selected locution belongs to the previous word and would otherwise be passed as a target
    // for the new one.
    maLocutionSelectionnee = UniChaine();
    // Marks the counts as unknown while the window sets its options; CompteResultats replaces them
    // at the end.
    monCompteDefinitions = monCompteLocutions = monNbResultats = -1;
    // A side pane does not reset the window's options, which belong to the main work.
    if (!EstSecondaire())
        if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    monCalculRequis = true;
    // Comes after the word is stored, because the new generator is created from monMotResultat.
    CompteResultats();
}

void CtrlDefinitionsLocutions::ChangeMotTexte(const UniChaine& texte)
{
    // Works on a copy, since the normalisation changes the string it is given.
    UniChaine t = texte;
    InterfaceAnalex::NormaliseMot(t);
    InterfaceAnalex::ListeMotsResultat formes;
    if (!t.EstVide()) formes = monInterfaceAnalex.DonneListeFormes(t, nullptr, nullptr, true, false);
    // Only the first form found is shown; an empty list passes null, which clears the word.
    ChangeMot(formes.empty() ? nullptr : formes.front(), UniChaine());
    // The records belong to this method. Freeing them here is possible because ChangeMot copies
    // the one it receives.
    for (Fiche* f : formes) delete f;
}

void CtrlDefinitionsLocutions::ChangeSelection(const Fiche* ligne, const UniChaine& texte)
{
    CtrlDictionnaires::ChangeSelection(ligne, texte);
    // The text becomes the target passed to the generator, and the article has to be generated
    // again to take it into account.
    maLocutionSelectionnee = texte;
    monCalculRequis = true;
}

const UniChaine& CtrlDefinitionsLocutions::DonneTexteArticle()
{
    // Returns the last article computed and computes nothing itself: after a change of word or
    // selection, CalculeResultats must run first.
    return monArticle;
}

UniChaine CtrlDefinitionsLocutions::DonneTexteLigneResultat(bool gras)
{
    // With a filled record the base writes the line. Otherwise the headword and category come from
    // the generator, for instance "pomme (n. f.)", and either part is left out when it is empty.
    if (monMotResultat.EstRempli()) return CtrlDictionnaires::DonneTexteLigneResultat(gras);
    EmprunteGenerateur();
    if (monGenerateur == nullptr) return {};
    UniChaine ligne;
    if (const UniChaine& vedette = monGenerateur->DonneVedette(); !vedette.EstVide()) {
        if (gras) ligne += U8("<b>");
        ligne += vedette;
        ligne += U8(gras ? "</b> " : " ");
    }
    if (const UniChaine& categorie = monGenerateur->DonneCategorieAbregee(); !categorie.EstVide()) {
        ligne += U8("(");
        ligne += categorie;
        ligne += U8(")");
    }
    return ligne;
}

void CtrlDefinitionsLocutions::ChangeVarianteXSL(const UniChaine& variante)
{
    // Compared before the base call, which is given the new variant and might already store it.
    const bool change = variante != maVarianteXSL;
    CtrlDictionnaires::ChangeVarianteXSL(variante);
    if (!change) return;
    // A new generator is made because settings such as the word's forms for "devinermot" would
    // persist in the old one.
    OublieGenerateur();
    CompteResultats();
}

void CtrlDefinitionsLocutions::MetsFormeSurlignee(const UniChaine& forme, int options, bool motEntier)
{
    EmprunteGenerateur();
    if (monGenerateur == nullptr) return;
    // Bits 0, 1 and 3 are forced on whatever the caller asks: 4 becomes 0xF.
    monGenerateur->MetsOptionsComparaison(options | 0xB);
    monGenerateur->MetsMotEntier(motEntier);
    monGenerateur->MetsFormeASurligner(forme);
}

EtatAbstrait* CtrlDefinitionsLocutions::CreeEtat()
{
    auto* etat = new EtatDefinitionsLocutions;
    RemplisEtat(*etat);
    // The window adds its part last, to a state the control has already filled. The caller
    // receives the pointer and no copy is kept here.
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlDefinitionsLocutions::RestaureEtat(const EtatAbstrait* etat)
{
    if (const auto* propre = dynamic_cast<const EtatDefinitionsLocutions*>(etat); propre != nullptr) {
        EmprunteGenerateur();
        // The saved targets are restored only along with highlighted words: a state without any
        // leaves the generator's targets as they are.
        if (monGenerateur != nullptr && !propre->mesMotsSurlignes.empty()) {
            // This vector owns the records, while the one below holds plain pointers to the same
            // objects for the generator call. Both last until the end of the block.
            std::vector<std::unique_ptr<Fiche>> fiches;
            std::vector<Fiche*> mots;
            for (const std::int32_t noMot : propre->mesMotsSurlignes) {
                fiches.emplace_back(monInterfaceAnalex.CreeMotResultat(noMot, 0, nullptr, 4));
                mots.push_back(fiches.back().get());
            }
            monGenerateur->MetsElementsCibles(propre->maSelectionGenerateur);
            monGenerateur->MetsFormesDesMots(&monInterfaceAnalex, mots, false);
        }
        // Goes through ChangeSelection so that the saved locution becomes the generator's target
        // again.
        if (monMode == TexoDefs::kLocutions) ChangeSelection(nullptr, propre->mesTextes[0]);
    }
    monCalculRequis = true;
    CtrlDictionnaires::RestaureEtat(etat);
}

void CtrlDefinitionsLocutions::OuvreOuvrage(TexoDefs::eTypeDictionnaire type, const UniChaine& mot,
                                            const Fiche* resultat)
{
    // A side pane follows a link to a definition in place and computes it at once. Without a
    // record, or for another work, the request goes to the application even from a side pane.
    if (EstSecondaire() && resultat != nullptr &&
        (type == TexoDefs::kAucunDictionnaire || type == TexoDefs::kDefinitions)) {
        ChangeMot(resultat, UniChaine());
        CalculeResultats();
        return;
    }
    // A local state: the application receives its address for the duration of the call.
    EtatAbstrait etat;
    etat.MetsMotResultat(resultat);
    etat.monMot = mot;
    etat.monTypeDictionnaire = type;
    if (IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance(); appli != nullptr)
        appli->AfficheEtatDictionnaires(&etat);
    monCalculRequis = false;
}

bool CtrlDefinitionsLocutions::TraiteLien(const UniChaine& lien)
{
    using G = XMLGenerateurDefinitions;
    IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance();
    // True means the link was dealt with here, false that it was not. Several cases answer true
    // even without an application instance, in which case nothing opens.
    switch (G::DonneTypeLienDefinitions(lien)) {
        case G::kLienFleche: return false;
        case G::kLienDicoPerso: return AjouteMotDicoPersoDuLien(lien);
        case G::kLienVoirMot: {
            // "<section>_<number>_<word>", or "<number>_<word>" for the
            // section "reste" (a section is never a number, so that a word
            // holding "_" is read whole).
            std::u16string_view reste = ApresPrefixe(lien, std::strlen("voirmot_"));
            std::u16string_view section = u"reste";
            const std::size_t a = reste.find(u'_');
            if (a == std::u16string_view::npos) return false;
            const bool sansSection =
                a > 0 && reste.substr(0, a).find_first_not_of(u"0123456789") == std::u16string_view::npos;
            // "def_123_pomme" splits into the section "def" and "123_pomme". "123_a_b" starts with
            // digits, so it is kept whole and the word read below is "a_b".
            if (!sansSection && reste.find(u'_', a + 1) != std::u16string_view::npos) {
                section = reste.substr(0, a);
                reste = reste.substr(a + 1);
            }
            const std::size_t b = reste.find(u'_');
            const std::int32_t noMot = NombreEnTete(reste);
            // Refuses a link with no separator, no leading number or no word after the separator,
            // before any record is created.
            if (b == std::u16string_view::npos || noMot < 0 || b + 1 >= reste.size()) return false;
            const UniChaine mot = Texte(reste.substr(b + 1));
            const std::unique_ptr<Fiche> fiche(CreeMotResultatLien(noMot, 0, mot));
            // Only the section "def" asks for the definitions; any other leaves the choice of work
            // open. The record is released after this call, which is enough for a side pane
            // because ChangeMot copies it.
            OuvreOuvrage(section == u"def" ? TexoDefs::kDefinitions : TexoDefs::kAucunDictionnaire, mot, fiche.get());
            return true;
        }
        case G::kLienAbreviation: {
            const std::int32_t noMot = G::DonneNoAbreviation(lien);
            // Abbreviation numbers start at 1 here; 0 and negative values leave the link
            // untreated.
            if (noMot <= 0) return false;
            const std::unique_ptr<Fiche> fiche(monInterfaceAnalex.CreeMotResultat(noMot, 0, nullptr, 4));
            OuvreOuvrage(TexoDefs::kDefinitions, UniChaine(fiche->mot, UniChaine::kCodageMacRoman), fiche.get());
            return true;
        }
        case G::kLienIllustration: {
            const std::int32_t illustration = G::DonneNoIllustration(lien);
            if (illustration <= 0) return false;
            EtatIllustrations etat;
            Fiche fiche;
            // A reduced record with just the number and spelling of the current word goes into the
            // state, not the full record held by the control.
            fiche.RemplisMotResultat(monMotResultat.noMot, monMotResultat.mot, 0, nullptr, nullptr);
            etat.MetsMotResultat(&fiche);
            etat.monMot = DonneMotParDefaut();
            // The illustration's label opens its plate with the label
            // selected (none without the visual data).
            panorel::DonneesPanorelFormatElvorin* donnees = DonneDonneesPanorel();
            // 0 stands for no label and is passed on as such, so the plate request is still made
            // without a selection.
            const std::uint32_t etiquette =
                donnees != nullptr ? donnees->DonneEtiquetteIllustration(static_cast<std::uint32_t>(illustration)) : 0;
            etat.monEtiquetteChoisie = etiquette;
            etat.maRequeteLien = static_cast<std::int32_t>(etiquette);
            if (appli != nullptr) appli->AfficheEtatDictionnaires(&etat);
            return true;
        }
        // Counted as handled without opening anything, so the link does not reach the base.
        case G::kLienPrecisions: return true;
        // These three links carry no word: an empty text and a null record are passed, which also
        // keeps a side pane from answering in place.
        case G::kLienConjugueur: OuvreOuvrage(TexoDefs::kConjugaison, UniChaine(), nullptr); return true;
        case G::kLienHistorique: OuvreOuvrage(TexoDefs::kHistorique, UniChaine(), nullptr); return true;
        case G::kLienSynonyme: OuvreOuvrage(TexoDefs::kSynonymes, UniChaine(), nullptr); return true;
        case G::kLienAnalogie: {
            EtatAnalogies etat;
            etat.mesOptions[EtatAnalogies::kOnomastique] = true;
            if (appli != nullptr) appli->AfficheEtatDictionnaires(&etat);
            return true;
        }
        case G::kLienLocutionsFautives: {
            EtatDefinitionsLocutions etat;
            etat.monTypeDictionnaire = TexoDefs::kLocutions;
            Fiche fiche;
            fiche.RemplisMotResultat(monMotResultat.noMot, monMotResultat.mot, 0, nullptr, nullptr);
            etat.MetsMotResultat(&fiche);
            etat.monMot = DonneMotParDefaut();
            // Starts from the top of the list with the faulty locutions made visible; the same
            // entry in a normal state would not set that flag.
            etat.maPositionDefilement = 0;
            etat.monVoirLocutionsFautives = true;
            etat.monTexteSupplementaire = U8("LocutionsFautives");
            if (appli != nullptr) appli->AfficheEtatDictionnaires(&etat);
            return true;
        }
        default: return CtrlDictionnaires::TraiteLien(lien);
    }
}

UniChaine CtrlDefinitionsLocutions::DonneBulleDevoileur(bool ferme)
{
    // The text names what a click will do, so a closed section gets the wording for showing and an
    // open one the wording for hiding or reducing.
    if (monMode == TexoDefs::kLocutions)
        return ::DonneNomCommande(ferme ? kBulleAfficherLocutions : kBulleMasquerLocutions);
    return ::DonneNomCommande(ferme ? kBulleTousLesExemples : kBulleSensPrincipaux);
}

std::int32_t CtrlDefinitionsLocutions::DonneNbEntreesGenerees()
{
    EmprunteGenerateur();
    if (monGenerateur == nullptr) return 0;
    // Counts the highlights of the article this mode shows, not those of both articles.
    return monMode == TexoDefs::kLocutions ? monGenerateur->monNbSurlignagesLocutions
                                           : monGenerateur->monNbSurlignagesDefinitions;
}

void CtrlDefinitionsLocutions::AfficheDefinitionMot(const Fiche* resultat, const UniChaine& mot, std::int32_t noMot)
{
    // Restricted to a side pane with a generator of its own, since the next line would otherwise
    // drop a generator borrowed from a master.
    if (!EstSecondaire() || monMaitre != nullptr) return;
    OublieGenerateur();
    if (!mot.EstVide() && resultat != nullptr) {
        // The context is a copy, so clearing leMot does not alter the caller's record.
        Fiche contexte = *resultat;
        contexte.leMot = nullptr;
        monGenerateur = monInterfaceAnalex.CreeGenerateurMot(contexte, mot, noMot, &monMotResultat, 0);
    } else {
        // No word to show: the pane shows none, not the previous one.
        monMotResultat.EffaceMotResultat();
    }
    // Counts for the new generator, or sets 0 when none was made; in that case the next
    // computation yields an empty article.
    CompteTypes();
    monCalculRequis = true;
}

void CtrlDefinitionsLocutions::MarqueMotSelectionne(const Fiche* resultat, const std::set<ElementCible>& sens)
{
    EmprunteGenerateur();
    if (monGenerateur == nullptr) return;
    if (resultat != nullptr) {
        Fiche copie = *resultat;
        copie.leMot = nullptr;
        monGenerateur->MetsFormesDuMot(&monInterfaceAnalex, &copie, false);
    }
    // An empty set leaves the targets already in the generator; it does not clear them.
    if (!sens.empty()) monGenerateur->MetsElementsCibles(sens);
}
