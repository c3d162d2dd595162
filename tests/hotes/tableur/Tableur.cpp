// A fake spreadsheet program, for the tests of the spreadsheet connector's
// requests: one workbook whose active sheet holds the cells the test gives.
//
// Its test events (class 'Test'): 'etat' with the workbook's name 'clas',
// the sheet's name 'feui', the selection's areas 'sele' (a list of
// addresses; none: no selection), the cells 'cell' (a list of records: row 'rang',
// column 'colo', value 'vale', a text or a number, formula 'form' when
// the cell holds one) and 'occu' (true: it is
// editing a cell and its first command-bar control is disabled), which
// empties the journal; 'jrnl' answers the journal (UTF-8), one line for
// each macro run («macro NAME ARGUMENT»).
//
// It answers, the object model's way: core getd of 'pnam' of the active
// workbook (property '1172' of the application) and of the active sheet
// (property '1107' of the workbook 'X141' of that name); of the selection
// (property 'sele' of the application, the range of its first area), its
// areas '1520' (a list) and its cell count 'XCcs'; core doex of the
// used range (property '1756' of the sheet 'X128' of that name: there when
// the sheet has cells); sTBL '1515' (the address, "$" before the letters
// and the row, of the used range or of a range 'X117' named by its address);
// core getd of 'DPVu' of a range (a list of rows, each a list of values: a
// text as Unicode text, a number as a number, an empty cell as an empty
// text); of a one-cell range, core getd of '1573' (it holds a formula) and
// of '1562' (its formula, else its constant), core setd of '1562' (a text
// beginning with "=" a formula whose value is its quoted texts end to end,
// any other the constant: a journal line «setd ADDRESS TEXT»), misc slct
// (a line «slct ADDRESS»); core getd of 'enbl' of control 1 of control 1 of
// command bar 1.
// The add-in's way: smXL '1186' with the macro's name in '----' and its
// argument in '5040': «DonneValeurs» of a range's address answers the rows
// and columns, then for each row the character 7 and for each cell the
// character 8 and its text; «AfficheCommentaire» and «CacheCommentaire»
// only write their journal line. An object it does not have is -1728.
//
// The sheet's other text items, set by the test event 'objs' (which
// empties the journal): its shapes 'form' (records: name 'pnam', shape
// type 'type', text 'text', visibility 'pvis', 'pvie' true: the visibility
// cannot be read), its comments 'comm'
// (records: text 'text', visibility 'pvis'), its chart objects 'grap'
// (records: name 'pnam', chart title 'titr', axes 'axes': records of type
// 'type', group 'grou' and title 'titr'), the chart object whose chart is
// the application's active chart 'actf' (its index; 0 none), the sheet's
// kind 'sort', the index of the workbook's window 1 'fene' and 'refu'
// (true: activating the workbook or the sheet fails). 'etat' clears them
// (a worksheet, its window in front).
// Shapes are 'pShp' by index in the sheet: their type '2361' (an
// enumeration), 'pnam', 'pvis' (get and set: «pvis forme N 0|1»), the text
// 'XtCt' of every 'cha ' of their 'X293' (get and set: «XtCt forme N
// TEXT»), shown by sTBL '1613' of their '1989' («montre forme N»).
// Comments are 'X229' by index: smXL 'XCmT' of every 'X229' answers
// their texts, of one with 'ctxt' sets its text and answers it («XCmT N
// TEXT»); 'pvis' (set: «pvis commentaire N 0|1»); sTBL '1613' of '1989' of
// their '2124' («montre commentaire N»); the macros show and hide them.
// Chart objects are 'X221' by index or by name (counted by core cnte), their
// chart their 'X119' (the active one also the application's '1105'), named
// «SHEET NAME» of its own and the object's name through the object;
// sTBL '1613' of the object's '1989' («montre graphique NAME»); the chart
// title '1108' of the chart's 'X256' (get and set: «titre NAME TEXT»);
// sCRT 'XGAx' of a chart with the axis type 'XAty' and group '5251'
// answers the axis as 'X258' by index type × 10 + group, with no
// container (it exists when the chart has that axis); its title '1108' of
// its 'X257' (get and set: «titre axe NAME T G TEXT»). A title or a text
// the test did not give reads as an empty Unicode text.
// The sheet's kind '1755' (an enumeration), the index 'pidx' of window
// 'cwin' 1 of the workbook, smXL 'xACT' of the workbook or the sheet
// («xACT classeur», «xACT feuille»; the workbook's window then comes
// first).
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "tests/hotes/LectureDescripteurs.h"
#include "tests/hotes/ServeurFactice.h"

using namespace plat;

namespace {

constexpr OSErr errAENoSuchObject = -1728;

using hote_factice::Code;

constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

struct Valeur {
    bool nombre = false;
    long n = 0;
    std::string texte;    // UTF-8
    std::string formule;  // UTF-8; empty: a constant
};

// The value of a formula: its quoted texts end to end («="19ème"&" ans"»
// is «19ème ans»).
std::string ValeurFormule(const std::string& formule)
{
    std::string v;
    bool dedans = false;
    for (char c : formule) {
        if (c == '"') {
            dedans = !dedans;
        } else if (dedans) {
            v += c;
        }
    }
    return v;
}

std::string gClasseur = "Classeur1";
std::string gFeuille = "Feuil1";
std::map<std::pair<long, long>, Valeur> gCellules;  // (row, column)
bool gOccupe = false;
std::vector<std::string> gSelection;  // its areas' addresses; none: no selection
std::string gJournal;

struct Forme {
    std::string nom, texte;
    OSType type = 0;
    bool visible = true;
    bool visibiliteIllisible = false;
};
struct Commentaire {
    std::string texte;
    bool visible = false;
};
struct Axe {
    long type = 0, groupe = 0;
    std::string titre;
};
struct Graphique {
    std::string nom, titre;
    std::vector<Axe> axes;
};
constexpr OSType kFeuilleDeCalcul = 0x0226EFB9;
std::vector<Forme> gFormes;
std::vector<Commentaire> gCommentaires;
std::vector<Graphique> gGraphiques;
long gGraphiqueActif = 0;  // 1-based; 0: none
OSType gSorteFeuille = kFeuilleDeCalcul;
long gIndexFenetre = 1;
bool gActivationRefusee = false;

void VideObjets()
{
    gFormes.clear();
    gCommentaires.clear();
    gGraphiques.clear();
    gGraphiqueActif = 0;
    gSorteFeuille = kFeuilleDeCalcul;
    gIndexFenetre = 1;
    gActivationRefusee = false;
}

const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle)
{
    return hote_factice::Champ(spec, cle, errAENoSuchObject);
}

std::string Utf8(const DescripteurAE& d)
{
    const std::u16string t = hote_factice::Texte(d);
    DescripteurAE c;
    if (!CoercionsAE::DescDeTexte(t, typeUTF8Text, c)) throw errAENoSuchObject;
    return std::string(c.Donnees().begin(), c.Donnees().end());
}

DescripteurAE Unicode(const std::string& utf8)
{
    DescripteurAE d;
    std::u16string t;
    DescripteurAE source = DescripteurAE::Texte(typeUTF8Text, utf8);
    CoercionsAE::TexteUtf16(source, t);
    CoercionsAE::DescDeTexte(t, typeUnicodeText, d);
    return d;
}

std::string Colonne(long c)
{
    std::string s;
    if (c > 26) s += static_cast<char>('A' - 1 + (c - 1) / 26);
    s += static_cast<char>('A' + (c - 1) % 26);
    return s;
}

struct Plage {
    long r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

// "B2", "$B$2", "B2:D9" or "$B$2:$D$9".
bool LisCellule(const std::string& t, long& r, long& c)
{
    std::size_t i = 0;
    if (i < t.size() && t[i] == '$') ++i;
    c = 0;
    while (i < t.size() && t[i] >= 'A' && t[i] <= 'Z') c = c * 26 + (t[i++] - 'A' + 1);
    if (i < t.size() && t[i] == '$') ++i;
    if (c == 0 || i >= t.size()) return false;
    r = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') r = r * 10 + (t[i++] - '0');
    return r > 0 && i == t.size();
}

Plage LisPlage(const std::string& t)
{
    Plage p;
    const std::size_t deux = t.find(':');
    if (!LisCellule(t.substr(0, deux), p.r1, p.c1)) throw errAENoSuchObject;
    if (deux == std::string::npos) {
        p.r2 = p.r1;
        p.c2 = p.c1;
    } else if (!LisCellule(t.substr(deux + 1), p.r2, p.c2)) {
        throw errAENoSuchObject;
    }
    return p;
}

Plage ZoneUtilisee()
{
    if (gCellules.empty()) throw errAENoSuchObject;
    Plage p{gCellules.begin()->first.first, gCellules.begin()->first.second, 0, 0};
    for (const auto& [cle, v] : gCellules) {
        p.r1 = std::min(p.r1, cle.first);
        p.r2 = std::max(p.r2, cle.first);
        p.c1 = std::min(p.c1, cle.second);
        p.c2 = std::max(p.c2, cle.second);
    }
    return p;
}

std::string Adresse(const Plage& p)
{
    std::string a = "$" + Colonne(p.c1) + "$" + std::to_string(p.r1);
    if (p.r1 != p.r2 || p.c1 != p.c2) a += ":$" + Colonne(p.c2) + "$" + std::to_string(p.r2);
    return a;
}

enum class Sorte {
    Application,
    Classeur,
    Feuille,
    Plage,
    Controle,
    Selection,
    Forme,
    CadreForme,
    CaracteresForme,
    Commentaire,
    Commentaires,
    FormeCommentaire,
    ObjetGraphique,
    Graphique,
    TitreGraphique,
    Axe,
    TitreAxe,
    Fenetre,
    Montrable
};

struct Objet {
    Sorte sorte = Sorte::Application;
    Plage plage;
    long n = 0;  // 1-based index of the shape, comment or chart object
    long type = 0, groupe = 0;
    Sorte montre = Sorte::Application;  // what a '1989' shows
};

bool EstTous(const DescripteurAE& cle)
{
    return cle.Type() == typeAbsoluteOrdinal && Code(cle) == C("all ");
}

long Index(const DescripteurAE& cle, long nombre)
{
    const long n = hote_factice::Entier(cle, errAENoSuchObject);
    if (n < 1 || n > nombre) throw errAENoSuchObject;
    return n;
}

const Axe* TrouveAxe(long graphique, long type, long groupe)
{
    for (const Axe& a : gGraphiques[static_cast<std::size_t>(graphique - 1)].axes)
        if (a.type == type && a.groupe == groupe) return &a;
    return nullptr;
}

Objet Resous(const DescripteurAE& spec)
{
    if (spec.Type() == typeNull) return {};
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    const DescripteurAE& conteneurDesc = Champ(spec, keyAEContainer);
    const OSType forme = Code(Champ(spec, keyAEKeyForm));
    const OSType classe = Code(Champ(spec, keyAEDesiredClass));
    const DescripteurAE& cle = Champ(spec, keyAEKeyData);
    if (forme == formName && classe == C("X141")) {
        if (Utf8(cle) != gClasseur) throw errAENoSuchObject;
        return {Sorte::Classeur, {}};
    }
    if (forme == formName && classe == C("X128")) {
        if (Utf8(cle) != gFeuille) throw errAENoSuchObject;
        return {Sorte::Feuille, {}};
    }
    if (forme == formName && classe == C("X221")) {
        if (Resous(conteneurDesc).sorte != Sorte::Feuille) throw errAENoSuchObject;
        const std::string nom = Utf8(cle);
        for (std::size_t i = 0; i < gGraphiques.size(); ++i)
            if (gGraphiques[i].nom == nom) return {Sorte::ObjetGraphique, {}, static_cast<long>(i + 1)};
        throw errAENoSuchObject;
    }
    const Objet conteneur = Resous(conteneurDesc);
    if (forme == formAbsolutePosition) {
        if (classe == C("pShp") && conteneur.sorte == Sorte::Feuille)
            return {Sorte::Forme, {}, Index(cle, static_cast<long>(gFormes.size()))};
        if (classe == C("cha ") && conteneur.sorte == Sorte::CadreForme && EstTous(cle))
            return {Sorte::CaracteresForme, {}, conteneur.n};
        if (classe == C("X229") && conteneur.sorte == Sorte::Feuille && EstTous(cle)) return {Sorte::Commentaires, {}};
        if (classe == C("X229") && conteneur.sorte == Sorte::Feuille)
            return {Sorte::Commentaire, {}, Index(cle, static_cast<long>(gCommentaires.size()))};
        if (classe == C("X221") && conteneur.sorte == Sorte::Feuille)
            return {Sorte::ObjetGraphique, {}, Index(cle, static_cast<long>(gGraphiques.size()))};
        if (classe == C("X258") && conteneur.sorte == Sorte::Graphique) {
            const long k = hote_factice::Entier(cle, errAENoSuchObject);
            if (TrouveAxe(conteneur.n, k / 10, k % 10) == nullptr) throw errAENoSuchObject;
            return {Sorte::Axe, {}, conteneur.n, k / 10, k % 10};
        }
        if (classe == C("cwin") && conteneur.sorte == Sorte::Classeur &&
            hote_factice::Entier(cle, errAENoSuchObject) == 1)
            return {Sorte::Fenetre, {}};
    }
    if (forme == formPropertyID) {
        const OSType p = Code(cle);
        if (conteneur.sorte == Sorte::Forme && p == C("X293")) return {Sorte::CadreForme, {}, conteneur.n};
        if (conteneur.sorte == Sorte::Commentaire && p == C("2124")) return {Sorte::FormeCommentaire, {}, conteneur.n};
        if (p == C("1989") && (conteneur.sorte == Sorte::Forme || conteneur.sorte == Sorte::FormeCommentaire ||
                               conteneur.sorte == Sorte::ObjetGraphique)) {
            Objet o{Sorte::Montrable, {}, conteneur.n};
            o.montre = conteneur.sorte;
            return o;
        }
        if (conteneur.sorte == Sorte::ObjetGraphique && p == C("X119")) return {Sorte::Graphique, {}, conteneur.n};
        if (conteneur.sorte == Sorte::Application && p == C("1105")) {
            if (gGraphiqueActif < 1 || gGraphiqueActif > static_cast<long>(gGraphiques.size())) throw errAENoSuchObject;
            return {Sorte::Graphique, {}, gGraphiqueActif};
        }
        if (conteneur.sorte == Sorte::Graphique && p == C("X256")) return {Sorte::TitreGraphique, {}, conteneur.n};
        if (conteneur.sorte == Sorte::Axe && p == C("X257")) {
            Objet o = conteneur;
            o.sorte = Sorte::TitreAxe;
            return o;
        }
        if (conteneur.sorte == Sorte::Application && p == C("1172")) return {Sorte::Classeur, {}};
        if (conteneur.sorte == Sorte::Classeur && p == C("1107")) return {Sorte::Feuille, {}};
        if (conteneur.sorte == Sorte::Feuille && p == C("1756")) return {Sorte::Plage, ZoneUtilisee()};
        if (conteneur.sorte == Sorte::Application && p == C("sele")) {
            if (gSelection.empty()) throw errAENoSuchObject;
            return {Sorte::Selection, LisPlage(gSelection.front())};
        }
        throw errAENoSuchObject;
    }
    if (forme == formName && classe == C("X117") && conteneur.sorte == Sorte::Feuille)
        return {Sorte::Plage, LisPlage(Utf8(cle))};
    if (forme == formAbsolutePosition && (classe == C("msCB") || classe == C("mCBC")) &&
        hote_factice::Entier(cle, errAENoSuchObject) == 1)
        return {Sorte::Controle, {}};
    throw errAENoSuchObject;
}

std::string TexteCellule(long r, long c)
{
    const auto it = gCellules.find({r, c});
    if (it == gCellules.end()) return {};
    return it->second.nombre ? std::to_string(it->second.n) : it->second.texte;
}

std::string EnMacRoman(const std::string& utf8)
{
    std::u16string t;
    DescripteurAE source = DescripteurAE::Texte(typeUTF8Text, utf8);
    CoercionsAE::TexteUtf16(source, t);
    DescripteurAE d;
    if (!CoercionsAE::DescDeTexte(t, typeChar, d)) return "?";
    return std::string(d.Donnees().begin(), d.Donnees().end());
}

OSErr Getd(const DescripteurAE& spec, DescripteurAE& r)
{
    if (spec.Type() != typeObjectSpecifier || Code(Champ(spec, keyAEKeyForm)) != formPropertyID)
        throw errAENoSuchObject;
    const OSType propriete = Code(Champ(spec, keyAEKeyData));
    const Objet o = Resous(Champ(spec, keyAEContainer));
    if (propriete == C("pnam") && o.sorte == Sorte::Classeur) {
        r.MetsParametre(keyDirectObject, Unicode(gClasseur));
    } else if (propriete == C("pnam") && o.sorte == Sorte::Feuille) {
        r.MetsParametre(keyDirectObject, Unicode(gFeuille));
    } else if (propriete == C("DPVu") && o.sorte == Sorte::Plage) {
        DescripteurAE rangees = DescripteurAE::Liste();
        for (long i = o.plage.r1; i <= o.plage.r2; ++i) {
            DescripteurAE rangee = DescripteurAE::Liste();
            for (long j = o.plage.c1; j <= o.plage.c2; ++j) {
                const auto it = gCellules.find({i, j});
                if (it != gCellules.end() && it->second.nombre) {
                    rangee.MetsItem(0, DescripteurAE::Entier32(static_cast<int32_t>(it->second.n)));
                } else {
                    rangee.MetsItem(0, Unicode(it != gCellules.end() ? it->second.texte : std::string()));
                }
            }
            rangees.MetsItem(0, rangee);
        }
        r.MetsParametre(keyDirectObject, rangees);
    } else if ((propriete == C("1573") || propriete == C("1562")) && o.sorte == Sorte::Plage) {
        const auto it = gCellules.find({o.plage.r1, o.plage.c1});
        const bool formule = it != gCellules.end() && !it->second.formule.empty();
        if (propriete == C("1573")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Booleen(formule));
        } else if (it != gCellules.end() && it->second.nombre) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(it->second.n)));
        } else {
            r.MetsParametre(keyDirectObject, Unicode(formule                 ? it->second.formule
                                                     : it != gCellules.end() ? it->second.texte
                                                                             : std::string()));
        }
    } else if (propriete == C("1520") && o.sorte == Sorte::Selection) {
        DescripteurAE zones = DescripteurAE::Liste();
        for (const std::string& z : gSelection) zones.MetsItem(0, DescripteurAE::Texte(typeChar, z));
        r.MetsParametre(keyDirectObject, zones);
    } else if (propriete == C("XCcs") && o.sorte == Sorte::Selection) {
        r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>((o.plage.r2 - o.plage.r1 + 1) *
                                                                                      (o.plage.c2 - o.plage.c1 + 1))));
    } else if (propriete == C("enbl") && o.sorte == Sorte::Controle) {
        r.MetsParametre(keyDirectObject, DescripteurAE::Booleen(!gOccupe));
    } else if (propriete == C("pnam") && o.sorte == Sorte::Forme) {
        r.MetsParametre(keyDirectObject, Unicode(gFormes[static_cast<std::size_t>(o.n - 1)].nom));
    } else if (propriete == C("pnam") && o.sorte == Sorte::ObjetGraphique) {
        r.MetsParametre(keyDirectObject, Unicode(gGraphiques[static_cast<std::size_t>(o.n - 1)].nom));
    } else if (propriete == C("pnam") && o.sorte == Sorte::Graphique) {
        r.MetsParametre(keyDirectObject, Unicode(gFeuille + " " + gGraphiques[static_cast<std::size_t>(o.n - 1)].nom));
    } else if (propriete == C("2361") && o.sorte == Sorte::Forme) {
        r.MetsParametre(keyDirectObject,
                        DescripteurAE::Code(typeEnumerated, gFormes[static_cast<std::size_t>(o.n - 1)].type));
    } else if (propriete == C("pvis") && o.sorte == Sorte::Forme) {
        if (gFormes[static_cast<std::size_t>(o.n - 1)].visibiliteIllisible) throw errAENoSuchObject;
        r.MetsParametre(keyDirectObject, DescripteurAE::Booleen(gFormes[static_cast<std::size_t>(o.n - 1)].visible));
    } else if (propriete == C("pvis") && o.sorte == Sorte::Commentaire) {
        r.MetsParametre(keyDirectObject,
                        DescripteurAE::Booleen(gCommentaires[static_cast<std::size_t>(o.n - 1)].visible));
    } else if (propriete == C("XtCt") && o.sorte == Sorte::CaracteresForme) {
        r.MetsParametre(keyDirectObject, Unicode(gFormes[static_cast<std::size_t>(o.n - 1)].texte));
    } else if (propriete == C("1108") && o.sorte == Sorte::TitreGraphique) {
        r.MetsParametre(keyDirectObject, Unicode(gGraphiques[static_cast<std::size_t>(o.n - 1)].titre));
    } else if (propriete == C("1108") && o.sorte == Sorte::TitreAxe) {
        r.MetsParametre(keyDirectObject, Unicode(TrouveAxe(o.n, o.type, o.groupe)->titre));
    } else if (propriete == C("1755") && o.sorte == Sorte::Feuille) {
        r.MetsParametre(keyDirectObject, DescripteurAE::Code(typeEnumerated, gSorteFeuille));
    } else if (propriete == C("pidx") && o.sorte == Sorte::Fenetre) {
        r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(gIndexFenetre)));
    } else {
        throw errAENoSuchObject;
    }
    return noErr;
}

// core setd of a cell's formula ('1562' of a one-cell range): a text
// beginning with "=" is a formula, any other the cell's constant text.
// Of the other items: a shape's or a comment's visibility, a shape's text,
// a chart's or an axis's title.
OSErr SetdObjet(OSType propriete, const Objet& o, const DescripteurAE& donnees)
{
    const std::size_t i = static_cast<std::size_t>(o.n - 1);
    if (propriete == C("pvis") && (o.sorte == Sorte::Forme || o.sorte == Sorte::Commentaire)) {
        const bool visible = !donnees.Donnees().empty() && donnees.Donnees()[0] != 0;
        const bool forme = o.sorte == Sorte::Forme;
        (forme ? gFormes[i].visible : gCommentaires[i].visible) = visible;
        gJournal += std::string("pvis ") + (forme ? "forme " : "commentaire ") + std::to_string(o.n) +
                    (visible ? " 1\n" : " 0\n");
    } else if (propriete == C("XtCt") && o.sorte == Sorte::CaracteresForme) {
        gFormes[i].texte = Utf8(donnees);
        gJournal += "XtCt forme " + std::to_string(o.n) + " " + gFormes[i].texte + "\n";
    } else if (propriete == C("1108") && o.sorte == Sorte::TitreGraphique) {
        gGraphiques[i].titre = Utf8(donnees);
        gJournal += "titre " + gGraphiques[i].nom + " " + gGraphiques[i].titre + "\n";
    } else if (propriete == C("1108") && o.sorte == Sorte::TitreAxe) {
        Axe& a = const_cast<Axe&>(*TrouveAxe(o.n, o.type, o.groupe));
        a.titre = Utf8(donnees);
        gJournal += "titre axe " + gGraphiques[i].nom + " " + std::to_string(o.type) + " " + std::to_string(o.groupe) +
                    " " + a.titre + "\n";
    } else {
        throw errAENoSuchObject;
    }
    return noErr;
}

OSErr Setd(const DescripteurAE& e)
{
    const DescripteurAE& spec = Champ(e, keyDirectObject);
    if (spec.Type() != typeObjectSpecifier || Code(Champ(spec, keyAEKeyForm)) != formPropertyID)
        throw errAENoSuchObject;
    if (Code(Champ(spec, keyAEKeyData)) != C("1562"))
        return SetdObjet(Code(Champ(spec, keyAEKeyData)), Resous(Champ(spec, keyAEContainer)), Champ(e, C("data")));
    const Objet o = Resous(Champ(spec, keyAEContainer));
    if (o.sorte != Sorte::Plage) throw errAENoSuchObject;
    const std::string texte = Utf8(Champ(e, C("data")));
    Valeur& v = gCellules[{o.plage.r1, o.plage.c1}];
    v.nombre = false;
    if (!texte.empty() && texte[0] == '=') {
        v.formule = texte;
        v.texte = ValeurFormule(texte);
    } else {
        v.formule.clear();
        v.texte = texte;
    }
    gJournal += "setd " + Adresse(o.plage) + " " + texte + "\n";
    return noErr;
}

OSErr Macro(const DescripteurAE& e, DescripteurAE& r)
{
    const std::string nom = Utf8(Champ(e, keyDirectObject));
    const DescripteurAE& argument = Champ(e, C("5040"));
    if (nom == "DonneValeurs") {
        const Plage p = LisPlage(Utf8(argument));
        gJournal += "macro DonneValeurs " + Adresse(p) + "\n";
        std::string reponse = std::to_string(p.r2 - p.r1 + 1) + " " + std::to_string(p.c2 - p.c1 + 1);
        for (long i = p.r1; i <= p.r2; ++i) {
            reponse += '\7';
            for (long j = p.c1; j <= p.c2; ++j) reponse += '\b' + EnMacRoman(TexteCellule(i, j));
        }
        r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeChar, reponse));
        return noErr;
    }
    if (nom == "AfficheCommentaire" || nom == "CacheCommentaire") {
        const long n = hote_factice::Entier(argument);
        if (n >= 1 && n <= static_cast<long>(gCommentaires.size()))
            gCommentaires[static_cast<std::size_t>(n - 1)].visible = nom == "AfficheCommentaire";
        gJournal += "macro " + nom + " " + std::to_string(n) + "\n";
        return noErr;
    }
    return errAENoSuchObject;
}

bool Booleen(const DescripteurAE* d, bool parDefaut)
{
    return d == nullptr ? parDefaut : !d->Donnees().empty() && d->Donnees()[0] != 0;
}

std::string TexteOuVide(const DescripteurAE& r, OSType cle)
{
    const DescripteurAE* d = r.Parametre(cle);
    return d != nullptr ? Utf8(*d) : std::string();
}

// The test event 'objs': the sheet's shapes, comments, charts and state.
void LisObjets(const DescripteurAE& e)
{
    VideObjets();
    if (const DescripteurAE* formes = e.Parametre(C("form"))) {
        for (long i = 1; i <= formes->Compte(); ++i) {
            const DescripteurAE& f = *formes->Item(i);
            gFormes.push_back({TexteOuVide(f, C("pnam")), TexteOuVide(f, C("text")),
                               static_cast<OSType>(hote_factice::Entier(Champ(f, C("type")))),
                               Booleen(f.Parametre(C("pvis")), true), Booleen(f.Parametre(C("pvie")), false)});
        }
    }
    if (const DescripteurAE* commentaires = e.Parametre(C("comm"))) {
        for (long i = 1; i <= commentaires->Compte(); ++i) {
            const DescripteurAE& c = *commentaires->Item(i);
            gCommentaires.push_back({TexteOuVide(c, C("text")), Booleen(c.Parametre(C("pvis")), false)});
        }
    }
    if (const DescripteurAE* graphiques = e.Parametre(C("grap"))) {
        for (long i = 1; i <= graphiques->Compte(); ++i) {
            const DescripteurAE& g = *graphiques->Item(i);
            Graphique graphique{TexteOuVide(g, C("pnam")), TexteOuVide(g, C("titr")), {}};
            if (const DescripteurAE* axes = g.Parametre(C("axes"))) {
                for (long j = 1; j <= axes->Compte(); ++j) {
                    const DescripteurAE& a = *axes->Item(j);
                    graphique.axes.push_back({hote_factice::Entier(Champ(a, C("type"))),
                                              hote_factice::Entier(Champ(a, C("grou"))), TexteOuVide(a, C("titr"))});
                }
            }
            gGraphiques.push_back(std::move(graphique));
        }
    }
    if (const DescripteurAE* d = e.Parametre(C("actf"))) gGraphiqueActif = hote_factice::Entier(*d);
    if (const DescripteurAE* d = e.Parametre(C("sort"))) gSorteFeuille = static_cast<OSType>(hote_factice::Entier(*d));
    if (const DescripteurAE* d = e.Parametre(C("fene"))) gIndexFenetre = hote_factice::Entier(*d);
    gActivationRefusee = Booleen(e.Parametre(C("refu")), false);
}

// smXL 'XCmT': every comment's text, or one comment's text set.
OSErr TexteCommentaires(const DescripteurAE& e, DescripteurAE& r)
{
    const Objet o = Resous(Champ(e, keyDirectObject));
    if (o.sorte == Sorte::Commentaires) {
        DescripteurAE textes = DescripteurAE::Liste();
        for (const Commentaire& c : gCommentaires) textes.MetsItem(0, Unicode(c.texte));
        r.MetsParametre(keyDirectObject, textes);
        return noErr;
    }
    if (o.sorte != Sorte::Commentaire) return errAENoSuchObject;
    Commentaire& c = gCommentaires[static_cast<std::size_t>(o.n - 1)];
    c.texte = Utf8(Champ(e, C("ctxt")));
    gJournal += "XCmT " + std::to_string(o.n) + " " + c.texte + "\n";
    r.MetsParametre(keyDirectObject, Unicode(c.texte));
    return noErr;
}

// sCRT 'XGAx': the axis of a chart by its type and group, as a specifier
// without container.
OSErr DesigneAxe(const DescripteurAE& e, DescripteurAE& r)
{
    const Objet graphique = Resous(Champ(e, keyDirectObject));
    if (graphique.sorte != Sorte::Graphique) return errAENoSuchObject;
    const OSType type = Code(Champ(e, C("XAty"))), groupe = Code(Champ(e, C("5251")));
    const long t = type == 0x02000001 ? 1 : type == 0x02000002 ? 2 : 3;
    const long g = groupe == 0x01FD0002 ? 2 : 1;
    DescripteurAE axe = DescripteurAE::Enregistrement(typeObjectSpecifier);
    axe.MetsParametre(keyAEDesiredClass, DescripteurAE::Code(typeType, C("X258")));
    axe.MetsParametre(keyAEContainer, DescripteurAE());
    axe.MetsParametre(keyAEKeyForm, DescripteurAE::Code(typeEnumerated, formAbsolutePosition));
    axe.MetsParametre(keyAEKeyData, DescripteurAE::Entier32(static_cast<int32_t>(t * 10 + g)));
    r.MetsParametre(keyDirectObject, axe);
    return noErr;
}

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    if (classe == C("Test")) {
        if (id == C("etat")) {
            if (const DescripteurAE* d = e.Parametre(C("clas"))) gClasseur = Utf8(*d);
            if (const DescripteurAE* d = e.Parametre(C("feui"))) gFeuille = Utf8(*d);
            gCellules.clear();
            if (const DescripteurAE* cellules = e.Parametre(C("cell"))) {
                for (long i = 1; i <= cellules->Compte(); ++i) {
                    const DescripteurAE& c = *cellules->Item(i);
                    Valeur v;
                    const DescripteurAE& valeur = Champ(c, C("vale"));
                    if (valeur.Type() == typeSInt32) {
                        v.nombre = true;
                        v.n = hote_factice::Entier(valeur);
                    } else {
                        v.texte = Utf8(valeur);
                    }
                    if (const DescripteurAE* f = c.Parametre(C("form"))) v.formule = Utf8(*f);
                    gCellules[{hote_factice::Entier(Champ(c, C("rang"))), hote_factice::Entier(Champ(c, C("colo")))}] =
                        v;
                }
            }
            gSelection.clear();
            if (const DescripteurAE* selection = e.Parametre(C("sele"))) {
                for (long i = 1; i <= selection->Compte(); ++i) gSelection.push_back(Utf8(*selection->Item(i)));
            }
            const DescripteurAE* occupe = e.Parametre(C("occu"));
            gOccupe = occupe != nullptr && !occupe->Donnees().empty() && occupe->Donnees()[0] != 0;
            VideObjets();
            gJournal.clear();
        } else if (id == C("objs")) {
            LisObjets(e);
            gJournal.clear();
        } else if (id == C("jrnl")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeUTF8Text, gJournal));
        }
        return noErr;
    }
    if (classe == C("core") && id == C("getd")) return Getd(Champ(e, keyDirectObject), r);
    if (classe == C("core") && id == C("setd")) return Setd(e);
    if (classe == C("misc") && id == C("slct")) {
        const Objet o = Resous(Champ(e, keyDirectObject));
        if (o.sorte != Sorte::Plage) return errAENoSuchObject;
        gJournal += "slct " + Adresse(o.plage) + "\n";
        return noErr;
    }
    if (classe == C("core") && id == C("doex")) {
        bool existe = true;
        try {
            Resous(Champ(e, keyDirectObject));
        } catch (OSErr) {
            existe = false;
        }
        r.MetsParametre(keyDirectObject, DescripteurAE::Booleen(existe));
        return noErr;
    }
    if (classe == C("sTBL") && id == C("1613")) {
        const Objet o = Resous(Champ(e, keyDirectObject));
        if (o.sorte != Sorte::Montrable) return errAENoSuchObject;
        if (o.montre == Sorte::Forme) gJournal += "montre forme " + std::to_string(o.n) + "\n";
        if (o.montre == Sorte::FormeCommentaire) gJournal += "montre commentaire " + std::to_string(o.n) + "\n";
        if (o.montre == Sorte::ObjetGraphique)
            gJournal += "montre graphique " + gGraphiques[static_cast<std::size_t>(o.n - 1)].nom + "\n";
        return noErr;
    }
    if (classe == C("core") && id == C("cnte")) {
        const Objet o = Resous(Champ(e, keyDirectObject));
        const OSType sorte = Code(Champ(e, C("kocl")));
        if (o.sorte != Sorte::Feuille || (sorte != C("pShp") && sorte != C("X221"))) return errAENoSuchObject;
        const std::size_t n = sorte == C("pShp") ? gFormes.size() : gGraphiques.size();
        r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(n)));
        return noErr;
    }
    if (classe == C("smXL") && id == C("XCmT")) return TexteCommentaires(e, r);
    if (classe == C("sCRT") && id == C("XGAx")) return DesigneAxe(e, r);
    if (classe == C("smXL") && id == C("xACT")) {
        const Objet o = Resous(Champ(e, keyDirectObject));
        if (o.sorte != Sorte::Classeur && o.sorte != Sorte::Feuille) return errAENoSuchObject;
        gJournal += o.sorte == Sorte::Classeur ? "xACT classeur\n" : "xACT feuille\n";
        if (gActivationRefusee) return errAENoSuchObject;
        if (o.sorte == Sorte::Classeur) gIndexFenetre = 1;
        return noErr;
    }
    if (classe == C("sTBL") && id == C("1515")) {
        const Objet o = Resous(Champ(e, keyDirectObject));
        if (o.sorte != Sorte::Plage && o.sorte != Sorte::Selection) return errAENoSuchObject;
        r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeChar, Adresse(o.plage)));
        return noErr;
    }
    if (classe == C("smXL") && id == C("1186")) return Macro(e, r);
    return errAEEventNotHandled;
}

}  // namespace

int main()
{
    hote_factice::Installe(C("core"), {"getd", "setd", "doex", "cnte"}, Traite);
    hote_factice::Installe(C("misc"), {"slct"}, Traite);
    hote_factice::Installe(C("sTBL"), {"1515", "1613"}, Traite);
    hote_factice::Installe(C("smXL"), {"1186", "XCmT", "xACT"}, Traite);
    hote_factice::Installe(C("sCRT"), {"XGAx"}, Traite);
    hote_factice::Installe(C("Test"), {"etat", "jrnl", "objs"}, Traite);
    return hote_factice::Sers("tableur");
}
