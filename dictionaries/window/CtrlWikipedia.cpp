/*
 * Turns a consulted word, a followed link or a saved state into one normalised address, from which
 * the titles and the menu label are drawn. ChangeMot, RestaureEtat and the tab go through
 * ChangeAdresse, which alone writes monAdresse; when it returns true, the first two raise
 * monCalculRequis, and the next CalculeResultats spends that flag on one redisplay. The page
 * methods pass UTF-8 text to the plug-in's function table and put the block it returns in the
 * caller's string. The address tests read nothing but their argument and the constants.
 */
#include "dictionaries/window/CtrlWikipedia.h"

#include <array>
#include <initializer_list>

#include "base/constants/ConstantesEncyclopedie.h"
#include "base/text/UniCaractere.h"
#include "dictionaries/window/CtrlOuvrages.h"
#include "dictionaries/window/EtatWikipedia.h"
#include "dictionaries/window/IFenOuvrages.h"
#include "dictionaries/window/IParserWikipedia.h"
#include "platform/plugins/DossierPlugIns.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Every apostrophe the character tables know becomes U+0027.
UniChaine Apostrophes(const UniChaine& texte)
{
    // Works on a copy and swaps one UTF-16 unit for one, so the length never changes.
    std::u16string unites(texte.Vue());
    bool change = false;
    for (char16_t& c : unites)
        if (c != u'\'' && UniCaractere::EstApostrophe(c)) {
            c = u'\'';
            change = true;
        }
    return change ? UniChaine(reinterpret_cast<const UniChar*>(unites.data()), static_cast<int>(unites.size())) : texte;
}

bool ContientDeuxPointsOuDiese(const UniChaine& texte, int debut)
{
    // The search begins after the prefix, since the colon of the prefix's own scheme would
    // otherwise rule out the address.
    return texte.Contient(UniChar(':'), nullptr, debut) || texte.Contient(UniChar('#'), nullptr, debut);
}

const std::array<const UniChaine*, 4>& Bases()
{
    static const std::array<const UniChaine*, 4> bases = {&kBaseArticleWikipedia, &kSchemaArticleWikipedia,
                                                          &kBaseArticleRequeteWikipedia,
                                                          &kSchemaArticleRequeteWikipedia};
    return bases;
}

const TableParserWikipedia* Table(const plat::InterfaceTenue& lecteur)
{
    return lecteur.DonneTable<TableParserWikipedia>();
}

// A page the builder made, freed as it was allocated.
// The builder's page into `texte` (in its buffer when it has room), the
// block freed.
void Prends(char* page, std::string& texte)
{
    if (page != nullptr)
        texte.assign(page);
    else
        texte.clear();
    // The text was copied above, so the block can go now; delete[] accepts null.
    delete[] page;
}

}  // namespace

CtrlWikipedia::CtrlWikipedia(CtrlOuvrages* ctrlOuvrages)
    : CtrlWikipedia(ctrlOuvrages, plat::CheminPluginApplication(kNomPluginLecteurWiki))
{}

CtrlWikipedia::CtrlWikipedia(CtrlOuvrages* ctrlOuvrages, const std::string& dossierPlugin)
    : CtrlDictionnaires(ctrlOuvrages)
{
    monIcone.Charge("AffichageDictionnaires/Wiki.png");
    ChargeLecteurWiki(dossierPlugin);
}

CtrlWikipedia::~CtrlWikipedia() = default;

// The plug-in's factories of the builder's type each make an instance, asked
// for the builder's interface; the last one answering is kept. Any failure
// leaves the work without builder.
void CtrlWikipedia::ChargeLecteurWiki(const std::string& dossierPlugin)
{
    // Each early return leaves monLecteurWiki empty, and the page methods then answer false.
    if (dossierPlugin.empty()) return;
    auto plugin = plat::Plugin::Cree(dossierPlugin);
    if (!plugin) return;
    const auto type = plat::UUIDPlugin::Lis(kTypeParserWikipedia);
    const auto interface = plat::UUIDPlugin::Lis(kInterfaceParserWikipedia);
    for (const plat::UUIDPlugin& fabrique : plugin->FabriquesPourType(*type)) {
        plat::InterfaceTenue instance = plugin->CreeInstance(fabrique, *type);
        // A factory that gives no instance is skipped, and the next ones still get their turn.
        if (!instance) continue;
        plat::InterfaceTenue lecteur = instance.DemandeInterface(*interface);
        if (lecteur) monLecteurWiki = std::move(lecteur);
    }
}

UniChaine CtrlWikipedia::DonneTitreResultats(std::int32_t)
{
    return kNomWikipedia;
}

UniChaine CtrlWikipedia::DonneTexteResultat(UniChaine, bool)
{
    UniChaine titre = DonneTitreAdresse(monAdresse);
    int diese = 0;
    // The title stops at the first "#": "Chat#Histoire" is shown as "Chat".
    if (titre.Contient(UniChar('#'), &diese)) titre = titre.SousChaine(0, diese);
    if (EstAdresseFichier(monAdresse))
        return kEtiquetteImageWikipedia + kSeparateurTitreTiret + monTitreArticle + kSeparateurTitreDeuxPoints + titre;
    if (EstAdresseInterne(monAdresse)) return titre;
    if (EstAdresseArticle(monAdresse) || EstAdresseAncre(monAdresse))
        return kEtiquetteArticleWikipedia + kSeparateurTitreTiret + titre;
    return titre;
}

UniChaine CtrlWikipedia::DonneEtiquetteMenu() const
{
    // Unlike DonneTexteResultat, the fragment stays in the label ("Chat#Histoire") and the title
    // comes before the kind of page. An address of no known class gives an empty label.
    const UniChaine titre = DonneTitreAdresse(monAdresse);
    if (EstAdresseFichier(monAdresse))
        return monTitreArticle + kSeparateurTitreTiret + kEtiquetteImageWikipedia + kSeparateurTitreDeuxPoints +
               AbregeNomPageWikipedia(titre);
    if (EstAdresseInterne(monAdresse)) return titre;
    if (EstAdresseArticle(monAdresse) || EstAdresseAncre(monAdresse))
        return titre + kSeparateurTitreTiret + kEtiquetteArticleWikipedia;
    return UniChaine();
}

std::int32_t CtrlWikipedia::DonneGenreOuvrage()
{
    return 2;
}

std::int32_t CtrlWikipedia::DonneGenreAffichage()
{
    return 1;
}

TexoDefs::eTypeDictionnaire CtrlWikipedia::DonneTypeDictionnaire()
{
    return TexoDefs::kWikipedia;
}

bool CtrlWikipedia::PeutCederLaPlace()
{
    return false;
}

std::int32_t CtrlWikipedia::DonneNbResultats()
{
    return 0;
}

bool CtrlWikipedia::AResultats()
{
    return true;
}

bool CtrlWikipedia::CalculeResultats()
{
    if (!monCalculRequis) return false;
    // Lowered before the window is called, so a call coming back during the redisplay returns
    // false instead of asking for another.
    monCalculRequis = false;
    if (IFenOuvrages* fenetre = DonneAfficheur()) fenetre->OuvrageDemandeReaffichage(this);
    return true;
}

UniChaine CtrlWikipedia::DonneAdresseMot() const
{
    UniChaine adresse = kBaseArticleWikipedia;
    if (monMotResultat.EstRempli())
        adresse +=
            monMotResultat.fCanon[0] != '\0' ? monMotResultat.CanonAvecAffixes() : monMotResultat.FormeAvecAffixes();
    return Apostrophes(adresse);
}

void CtrlWikipedia::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    if (resultat != nullptr) {
        monMotResultat = *resultat;
        CompleteMotResultatSiRempli(*this, monMotResultat);
    } else {
        // With the word cleared, DonneAdresseMot gives the bare base, so the page of the previous
        // word does not stay.
        monMotResultat.EffaceMotResultat();
    }
    if (IFenOuvrages* fenetre = DonneAfficheur()) fenetre->OuvrageInitialiseOptions(this);
    // The flag is only raised here: an unchanged address must not cancel a redisplay still waiting
    // from an earlier change.
    if (ChangeAdresse(DonneAdresseMot())) monCalculRequis = true;
}

EtatAbstrait* CtrlWikipedia::CreeEtat()
{
    auto* etat = new EtatWikipedia(monAdresse);
    // Set before the window completes the state, which therefore already carries its label.
    etat->monTexte = DonneEtiquetteMenu();
    if (IFenOuvrages* fenetre = DonneAfficheur()) fenetre->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlWikipedia::RestaureEtat(const EtatAbstrait* etat)
{
    // The cast gives null for a null state and for one of another class. That includes a copy made
    // by EtatAbstrait's copy constructor, which is a plain EtatAbstrait without address; the page
    // of the current word is then shown.
    const auto* etatWiki = dynamic_cast<const EtatWikipedia*>(etat);
    const bool change = etatWiki != nullptr && !etatWiki->DonneAdresse().EstVide()
                            ? ChangeAdresse(etatWiki->DonneAdresse())
                            : ChangeAdresse(DonneAdresseMot());
    // Taken even when the address stays the same, since two states can show one page at different
    // heights. A null state leaves the former position.
    if (etat != nullptr) maPositionARetablir = static_cast<float>(etat->maPositionDefilement);
    if (change) monCalculRequis = true;
    if (IFenOuvrages* fenetre = DonneAfficheur()) fenetre->OuvrageRetablitEtat(this, etat);
}

bool CtrlWikipedia::ChangeAdresse(const UniChaine& adresse)
{
    UniChaine normale = adresse;
    // Scheme forms are rewritten before the comparison below, so a link in scheme form to the page
    // already shown counts as no change. Internal addresses keep their prefix and only have their
    // apostrophes straightened.
    if (EstAdresseFichier(normale)) {
        normale.Remplace(kSchemaFichierWikipedia, kBaseFichierWikipedia);
        normale.Remplace(kSchemaFichierRequeteWikipedia, kBaseFichierRequeteWikipedia);
    } else if (EstAdresseArticle(normale) || EstAdresseAncre(normale)) {
        normale.Remplace(kSchemaArticleWikipedia, kBaseArticleWikipedia);
        normale.Remplace(kSchemaArticleRequeteWikipedia, kBaseArticleRequeteWikipedia);
    }
    normale = Apostrophes(normale);
    if (normale == monAdresse) return false;
    monAdresse = normale;
    const UniChaine titre = DonneTitreAdresse(monAdresse);
    // A file or internal page leaves monTitreArticle alone, so it still names the article last
    // shown, which the image page and the labels need. After the article "Chat", the file
    // "Patte.jpg" gives a display word made of "Chat", the separator and "Patte.jpg". An anchor
    // address stores its title with the fragment.
    if (EstAdresseArticle(monAdresse) || EstAdresseAncre(monAdresse)) monTitreArticle = titre;
    monTexteAnnexe = EstAdresseFichier(monAdresse) ? monTitreArticle + kSeparateurTitreDeuxPoints + titre : titre;
    return true;
}

// ---- The page builder's calls

bool CtrlWikipedia::ConstruisPageFichier(std::string& page) const
{
    const TableParserWikipedia* t = Table(monLecteurWiki);
    if (t == nullptr) return false;
    // The temporary strings behind these c_str() calls live until the call returns. The current
    // page is also an input, so it can be replaced only afterwards.
    char* image = t->creePageImage(monLecteurWiki.Donne(), page.c_str(), Utf8(monAdresse).c_str(),
                                   Utf8(kBaseFichierWikipedia).c_str(), Utf8(monTitreArticle).c_str());
    // On refusal the caller's page is left as it was, whereas InsereEntete empties it.
    if (image == nullptr) return false;
    Prends(image, page);
    return true;
}

bool CtrlWikipedia::InsereEntete(std::string& page) const
{
    const TableParserWikipedia* t = Table(monLecteurWiki);
    if (t == nullptr) return false;
    char* resultat = t->insereDansEntete(monLecteurWiki.Donne(), page.c_str(), Utf8(monAdresse).c_str());
    if (resultat == nullptr) {
        page.clear();
        return false;
    }
    Prends(resultat, page);
    return true;
}

bool CtrlWikipedia::ContientContenuAdulte(const std::string& page) const
{
    const TableParserWikipedia* t = Table(monLecteurWiki);
    // Without a builder no page is reported as excluded.
    return t != nullptr && t->estPageExclue(monLecteurWiki.Donne(), page.c_str());
}

// ---- Addresses

bool CtrlWikipedia::EstAdresseInterne(const UniChaine& adresse)
{
    return EstPagePriveeWikipedia(adresse);
}

bool CtrlWikipedia::EstAdresseFichier(const UniChaine& adresse)
{
    return EstPageFichierWikipedia(adresse);
}

bool CtrlWikipedia::EstAdresseArticle(const UniChaine& adresse)
{
    // After a base, "Chat" passes, while "Chat#Histoire" and "Aide:Sommaire" fail this loop and go
    // on to the mirror and portal tests.
    for (const UniChaine* base : Bases())
        if (adresse.CommencePar(*base) && !ContientDeuxPointsOuDiese(adresse, base->Longueur())) return true;
    // An empty mirror constant means there is no mirror and must be skipped, because an empty
    // prefix would match every address. What follows the mirror prefix is not examined.
    for (const UniChaine* miroir : {&kBaseMiroirWikipedia, &kSchemaMiroirWikipedia})
        if (!miroir->EstVide() && adresse.CommencePar(*miroir)) return true;
    for (const UniChaine* portail : {&kBasePortailWikipedia, &kSchemaPortailWikipedia, &kBasePortailRequeteWikipedia,
                                     &kSchemaPortailRequeteWikipedia})
        if (adresse.CommencePar(*portail) && !ContientDeuxPointsOuDiese(adresse, portail->Longueur())) return true;
    return false;
}

bool CtrlWikipedia::EstAdresseAncre(const UniChaine& adresse)
{
    // Only "#" counts here, so a rest such as "Aide:Sommaire#Liens" is an anchor although its
    // colon keeps it from being an article in the first loop of EstAdresseArticle.
    for (const UniChaine* base : Bases())
        if (adresse.CommencePar(*base) && adresse.Contient(UniChar('#'), nullptr, base->Longueur())) return true;
    return false;
}

UniChaine CtrlWikipedia::DonneTitreAdresse(const UniChaine& adresse)
{
    // Only the length of the prefix is used to cut, so the address must already be in HTTP form,
    // as ChangeAdresse makes it before asking for the title.
    const UniChaine* prefixe = &kBaseArticleWikipedia;
    if (EstAdresseFichier(adresse))
        prefixe = &kBaseFichierWikipedia;
    else if (EstAdresseInterne(adresse))
        prefixe = adresse.CommencePar(kPrefixeInterneWikipedia) ? &kPrefixeInterneWikipedia : &kBasePriveeWikipedia;
    if (adresse.Longueur() <= prefixe->Longueur()) return UniChaine();
    // For example, "Jeanne_d%27Arc" after the prefix becomes "Jeanne_d'Arc", then "Jeanne d'Arc".
    UniChaine titre = adresse.SousChaine(prefixe->Longueur()).DonneChaineDesechappeePourcent(UniChaine());
    titre.Remplace(UniChar('_'), UniChar(' '));
    return titre;
}
