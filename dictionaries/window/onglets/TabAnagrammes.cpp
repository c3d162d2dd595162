#include "dictionaries/window/onglets/TabAnagrammes.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/TexoDefs.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/TextesOnglets.h"
#include "platform/strings/Collation.h"
#include "platform/ui/PressePapiers.h"

namespace {

// "―――" and "――" (U+2015).
constexpr char16_t kTiretsMots[] = u"\u2015\u2015\u2015";
constexpr char16_t kTiretsCategorie[] = u"\u2015\u2015";

const std::vector<std::string>& ColonnesPour(int type)
{
    static const std::vector<std::string> deux = {TabAnagrammes::kCleMots, TabAnagrammes::kCleCategorie};
    static const std::vector<std::string> trois = {TabAnagrammes::kCleMots, TabAnagrammes::kCleCategorie,
                                                   TabAnagrammes::kCleLongueur};
    static const std::vector<std::string> quatre = {TabAnagrammes::kCleMots, TabAnagrammes::kCleCategorie,
                                                    TabAnagrammes::kCleLongueur, TabAnagrammes::kCleFrequence};
    if (type == TexoDefs::kJokers) return quatre;
    if (type == TexoDefs::kAnagrammes) return trois;
    return deux;
}

std::string Utf8De(const std::u16string& s)
{
    return onglets::Utf8(UniChaine(reinterpret_cast<const UniChar*>(s.data()), static_cast<int>(s.size())));
}

}  // namespace

TabAnagrammes::TabAnagrammes(plat::ui::Rect cadre)
    : TabOuvrages("Anagrammes", "Anagrammes", std::make_unique<plat::ui::Vue>(cadre, "vueAnagrammes")),
      mesColonnes(ColonnesPour(TexoDefs::kAucunDictionnaire)),
      mesDescripteurs{PrototypeTri(kCleMots)}
{
    plat::ui::Vue* vue = view();
    titreOuvrageView = &vue->AjouteNouvelle<EnTeteOuvrage>(plat::ui::Rect{});
    titreOuvrageView->MetsIdentifiant("titreOuvrageView");
    maListeView = &vue->AjouteNouvelle<TexoTableView>(plat::ui::Rect{});
    maListeView->MetsIdentifiant("maListeView");
    maListeView->setDataSource(this);
    titreDefView = &vue->AjouteNouvelle<EnTeteOuvrage>(plat::ui::Rect{});
    titreDefView->MetsIdentifiant("titreDefView");
    monWVDef = &vue->AjouteNouvelle<plat::web::VueWeb>(plat::ui::Rect{});
    monWVDef->MetsIdentifiant("monWVDef");
    AttacheVueWeb(*monWVDef);
    colonnesDansLaTable();
    disposeVues();
}

TabAnagrammes::~TabAnagrammes()
{
    maListeView->setDataSource(nullptr);
}

// The list on the left half under its header, the definitions on the right.
void TabAnagrammes::disposeVues()
{
    constexpr double kHauteurTitre = 20;
    const plat::ui::Rect r = view()->Limites();
    const double gauche = r.largeur / 2, droite = r.largeur - gauche;
    const double corps = r.hauteur > kHauteurTitre ? r.hauteur - kHauteurTitre : 0;
    titreOuvrageView->MetsCadre(plat::ui::Rect{0, 0, gauche, kHauteurTitre});
    maListeView->MetsCadre(plat::ui::Rect{0, kHauteurTitre, gauche, corps});
    titreDefView->MetsCadre(plat::ui::Rect{gauche, 0, droite, kHauteurTitre});
    monWVDef->MetsCadre(plat::ui::Rect{gauche, kHauteurTitre, droite, corps});
}

// The table's columns follow the work's.
void TabAnagrammes::colonnesDansLaTable()
{
    static const std::map<std::string, std::pair<const char*, double>> kTitres = {{kCleMots, {"Mot", 150}},
                                                                                  {kCleCategorie, {"Catégorie", 110}},
                                                                                  {kCleLongueur, {"Longueur", 70}},
                                                                                  {kCleFrequence, {"Fréquence", 80}}};
    for (const auto& [cle, titre] : kTitres) maListeView->retireColonne(cle);
    for (const std::string& cle : mesColonnes) {
        const auto& t = kTitres.at(cle);
        maListeView->ajouteColonne(ColonneTable{cle, t.first, t.second});
    }
}

void TabAnagrammes::montreSelection()
{
    maListeView->reloadData();
    if (maSelection >= 0)
        maListeView->SelectionneLigne(maSelection);
    else
        maListeView->DeselectionneTout();
}

void TabAnagrammes::prendsCtrlDefSecondaire(CtrlDefinitionsLocutions* ctrl)
{
    monCtrlDefSecondaire = ctrl;
}

void TabAnagrammes::afficheTitre(const std::string& html)
{
    titreOuvrageView->MetsTitre(AttrStringPourHTMLRapide(html, 2, 5));
}

void TabAnagrammes::afficheToi(CtrlDictionnaires* ctrl)
{
    CtrlDictionnaires* c = ctrl != nullptr ? ctrl : monOuvrage;
    if (c == nullptr) return;
    if (c->DonneTypeDictionnaire() == TexoDefs::kDefinitionsSecondaires) {
        afficheXMLDansWebView(*monWVDef, onglets::Utf8(c->DonneTexteArticle()));
        titreDefView->MetsTitre(
            AttrStringPourHTMLRapide(onglets::Utf8(c->DonneTexteResultat(UniChaine(), true)), 2, 5));
        return;
    }
    prendsOuvrage(c);
    disposeVues();
    if (const auto* listes = c->DonneListesResultats(); listes != nullptr)
        prendsListeDeListes(listes);
    else
        prendsResultats(c->DonneListeResultats());
    afficheTitre(onglets::Utf8(c->DonneTexteResultat(UniChaine(), true)));
}

long TabAnagrammes::numberOfRowsInTableView(TexoTableView&)
{
    return numberOfRowsInTableView();
}

plat::ui::TexteAttribue TabAnagrammes::tableViewObjectValue(TexoTableView&, const ColonneTable& colonne, long rangee)
{
    return plat::ui::TexteAttribue(Utf8De(objectValue(colonne.identifiant, rangee)));
}

bool TabAnagrammes::tableViewWriteRowsWithIndexes(TexoTableView&, const std::set<long>& rangees,
                                                  plat::ui::PressePapiers& pressePapiers)
{
    return writeRowsToPasteboard(std::vector<long>(rangees.begin(), rangees.end()), pressePapiers);
}

void TabAnagrammes::prendsOuvrage(CtrlDictionnaires* ctrl)
{
    prendsOuvrageEtDis(ctrl);
}

// Null: true and nothing else; the work shown: false.
bool TabAnagrammes::prendsOuvrageEtDis(CtrlDictionnaires* ctrl)
{
    if (ctrl == nullptr) return true;
    if (ctrl == monOuvrage) return false;
    if (monOuvrage != nullptr) monOuvrage->MetsCalculRequis();
    monOuvrage = ctrl;
    maListeModele.clear();
    maSelection = -1;
    mesColonnes = ColonnesPour(ctrl->DonneTypeDictionnaire());
    colonnesDansLaTable();
    montreSelection();
    return true;
}

// ---- The model

TabAnagrammes::Ligne TabAnagrammes::LigneSeparatrice()
{
    Ligne l;
    l.mots = kTiretsMots;
    l.categorie = kTiretsCategorie;
    l.categorieTri = kTiretsCategorie;
    return l;
}

// A null list is a separator block; a line without record is left out (a
// row without record would read as a separator).
void TabAnagrammes::prendsListe(const CtrlDictionnaires::ListeResultats* liste)
{
    Bloc bloc;
    if (liste == nullptr) {
        bloc.push_back(LigneSeparatrice());
    } else {
        bloc.reserve(liste->size());
        for (const CtrlDictionnaires::MotResultat* m : *liste) {
            if (m == nullptr || m->monMotResultat == nullptr) continue;
            Ligne l;
            l.mots = std::u16string(m->monTexte.Vue());
            l.longueur = static_cast<std::int32_t>(l.mots.size());
            l.frequence = m->maFrequence;
            l.categorie = std::u16string(m->maCategorie.Vue());
            l.categorieTri = std::u16string(m->maCategoriePourTri.Vue());
            l.masqueFormat = m->monMasque;
            l.objetMot = m->monMotResultat;
            bloc.push_back(std::move(l));
        }
    }
    maListeModele.push_back(std::move(bloc));
}

void TabAnagrammes::prendsResultats(const CtrlDictionnaires::ListeResultats* liste)
{
    maListeModele.clear();
    maSelection = -1;
    if (liste != nullptr) prendsListe(liste);
    postPrendreResultats();
}

void TabAnagrammes::prendsListeDeListes(const std::vector<CtrlDictionnaires::ListeResultats*>* listes)
{
    maListeModele.clear();
    maSelection = -1;
    if (listes != nullptr)
        for (size_t i = 0; i < listes->size(); ++i) {
            if (i > 0) prendsListe(nullptr);
            prendsListe((*listes)[i]);
        }
    postPrendreResultats();
}

void TabAnagrammes::postPrendreResultats()
{
    trie();
    selectionneIndex(numberOfRowsInTableView() > 0 ? 0 : -1);
    montreSelection();
}

// ---- Sorting

TabAnagrammes::DescripteurTri TabAnagrammes::PrototypeTri(const std::string& colonne)
{
    if (colonne == kCleLongueur) return {kCleLongueur, true};
    if (colonne == kCleFrequence) return {kCleFrequence, false};
    if (colonne == kCleCategorie || colonne == kCleCategorieTri) return {kCleCategorieTri, false};
    return {kCleMots, true};
}

// The descriptors in turn; the word by the localised comparison ignoring
// case, the numbers and the category key as they are.
bool TabAnagrammes::avant(const Ligne& a, const Ligne& b) const
{
    for (const DescripteurTri& d : mesDescripteurs) {
        int c = 0;
        if (d.cle == kCleLongueur)
            c = (a.longueur > b.longueur) - (a.longueur < b.longueur);
        else if (d.cle == kCleFrequence)
            c = (a.frequence > b.frequence) - (a.frequence < b.frequence);
        else if (d.cle == kCleCategorieTri)
            c = a.categorieTri.compare(b.categorieTri) < 0 ? -1 : (a.categorieTri == b.categorieTri ? 0 : 1);
        else
            c = plat::CompareLocaliseSansCasse(a.mots, b.mots);
        if (c != 0) return d.ascendant ? c < 0 : c > 0;
    }
    return false;
}

void TabAnagrammes::trie()
{
    long bloc = -1;
    const Ligne* choisie = maSelection >= 0 ? lignePourIndex(maSelection, &bloc) : nullptr;
    const CtrlDictionnaires::Fiche* objet = choisie != nullptr ? choisie->objetMot : nullptr;
    for (Bloc& b : maListeModele)
        std::stable_sort(b.begin(), b.end(), [this](const Ligne& x, const Ligne& y) { return avant(x, y); });
    if (objet == nullptr) return;
    const Bloc& b = maListeModele[static_cast<size_t>(bloc)];
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i].objetMot == objet) {
            maSelection = indexPourLigne(static_cast<long>(i), bloc);
            return;
        }
}

bool TabAnagrammes::colonneDeTri(int& colonne, int& direction) const
{
    if (mesDescripteurs.empty()) return false;
    const DescripteurTri& d = mesDescripteurs.front();
    colonne = d.cle == kCleMots ? 0 : d.cle == kCleLongueur ? 2 : d.cle == kCleFrequence ? 3 : 1;
    direction = d.ascendant ? 1 : 2;
    return true;
}

void TabAnagrammes::metsColonneDeTri(int colonne, int direction)
{
    static const char* const kColonnes[] = {kCleMots, kCleCategorie, kCleLongueur, kCleFrequence};
    if (colonne < 0 || colonne > 3) return;
    DescripteurTri d = PrototypeTri(kColonnes[colonne]);
    if (d.ascendant != (direction == 1)) d.ascendant = !d.ascendant;
    mesDescripteurs = {d};
    trie();
}

// ---- Selection and indexes

void TabAnagrammes::selectionneIndex(long index)
{
    maSelection = index >= 0 && shouldSelectRow(index) ? index : -1;
}

bool TabAnagrammes::selectionneLignePourNoMot(std::int32_t noMot)
{
    long i = 0;
    for (const Bloc& b : maListeModele)
        for (const Ligne& l : b) {
            if (l.objetMot != nullptr && l.objetMot->noMot == noMot) {
                maSelection = i;
                return true;
            }
            ++i;
        }
    return false;
}

const TabAnagrammes::Ligne* TabAnagrammes::lignePourIndex(long index, long* bloc) const
{
    if (index < 0) return nullptr;
    long reste = index;
    for (size_t b = 0; b < maListeModele.size(); ++b) {
        const long n = static_cast<long>(maListeModele[b].size());
        if (reste < n) {
            if (bloc != nullptr) *bloc = static_cast<long>(b);
            return &maListeModele[b][static_cast<size_t>(reste)];
        }
        reste -= n;
    }
    return nullptr;
}

long TabAnagrammes::indexPourLigne(long ligne, long bloc) const
{
    if (bloc < 0 || bloc >= static_cast<long>(maListeModele.size()) || ligne < 0 ||
        ligne >= static_cast<long>(maListeModele[static_cast<size_t>(bloc)].size()))
        return -1;
    long index = ligne;
    for (long b = 0; b < bloc; ++b) index += static_cast<long>(maListeModele[static_cast<size_t>(b)].size());
    return index;
}

// ---- The table

long TabAnagrammes::numberOfRowsInTableView() const
{
    long n = 0;
    for (const Bloc& b : maListeModele) n += static_cast<long>(b.size());
    return n;
}

std::u16string TabAnagrammes::objectValue(const std::string& colonne, long ligne) const
{
    const Ligne* l = lignePourIndex(ligne, nullptr);
    if (l == nullptr) return {};
    auto nombre = [](std::int32_t n) {
        const std::string s = std::to_string(n);
        return std::u16string(s.begin(), s.end());
    };
    if (colonne == kCleMots) return l->mots;
    if (colonne == kCleCategorie) return l->categorie;
    if (colonne == kCleCategorieTri) return l->categorieTri;
    if (colonne == kCleLongueur) return nombre(l->longueur);
    if (colonne == kCleFrequence) return l->frequence < 0 ? std::u16string() : nombre(l->frequence);
    if (colonne == kCleMasqueFormat) return nombre(static_cast<std::int32_t>(l->masqueFormat));
    return {};
}

bool TabAnagrammes::shouldSelectRow(long ligne) const
{
    const Ligne* l = lignePourIndex(ligne, nullptr);
    return l != nullptr && !l->EstSeparateur();
}

bool TabAnagrammes::estGras(long ligne) const
{
    const Ligne* l = lignePourIndex(ligne, nullptr);
    return l != nullptr && (l->masqueFormat & kMasqueGras) != 0;
}

bool TabAnagrammes::writeRowsToPasteboard(const std::vector<long>& lignes, plat::ui::PressePapiers& pressePapiers) const
{
    std::u16string texte;
    const Ligne* seule = nullptr;
    int nb = 0;
    for (long i : lignes) {
        const Ligne* l = lignePourIndex(i, nullptr);
        if (l == nullptr || l->EstSeparateur()) continue;
        if (nb++ > 0) texte += u'\r';
        texte += l->mots;
        seule = l;
    }
    if (nb == 0) return false;
    pressePapiers.DeclareTypes({plat::ui::PressePapiers::kTypeTexte});
    pressePapiers.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, Utf8De(texte));
    if (nb == 1 && seule->objetMot != nullptr)
        pressePapiers.MetsDonnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers,
                                  InterfaceAnalexMotResultatObjC(*seule->objetMot).Archive());
    return true;
}
