// A fake presentation program, for the tests of the presentation agents'
// object references: it answers over an object tree the test gives.
//
// The tree is a record: each keyed item that is a record is an object
// property (a window's selection, a shape's text frame…), each list of
// records the elements of the class of its key (slides 'pSLD', shapes
// 'pShp'…), any other item a plain property. The root is the application.
// It answers core getd of a plain property (a text range's content 'pTdT'
// read through a character range 'rang' of 'cha ' gives those characters),
// core setd of one (a character range's content replaces those characters),
// core cnte of the elements of a class ('kocl'), core slct, sPPT psUn and
// sPPT DWGs ('#SLd'). Objects are reached by property, by index (from 1) or
// by name ('pnam'); one it does not have is answered -1728. Each setd and
// command writes a line to its journal: the event and the object's path
// («app.pDWn[1].SelO»), then for setd the property and its value as text,
// for DWGs the slide number (an enumeration's value in hexadecimal).
//
// As the older program it runs its add-in's macros: PPT3 dovb with a macro text as direct object (the program's bytes).
// The text is kept as it came (UTF-8), and the run line's macro is journaled as «run NAME» followed by its parameters'
// values, each after a space. When the test gave an answer for that macro, it goes after the test's delay to the
// sender's event port as a TexQ event: RePP with the answer as direct object, or the error answer erPP; a macro without
// answer gets none.
//
// Its test events (class 'Test'): 'etat' with the tree as direct object
// (the journal, the count, the macro texts and the answers emptied),
// 'jrnl' answers the journal (UTF-8 text), 'cpte' the number of other
// events it got since, 'macr' the macro texts received (a list of UTF-8
// texts), 'repm' sets the answer of the macro named 'nom ': 'list' the
// answer (absent: none), 'erPP' (boolean) the error answer instead, 'dela'
// the delay in milliseconds (0 when absent).
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "platform/runloop/Boucle.h"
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

DescripteurAE gArbre = DescripteurAE::Enregistrement();
std::string gJournal;
long gNbEvenements = 0;

// The answer a macro gets.
struct ReponseMacro {
    bool erreur = false;
    long delai = 0;
    DescripteurAE liste;
};
std::map<std::string, ReponseMacro> gReponses;
std::vector<std::string> gMacros;

const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle)
{
    return hote_factice::Champ(spec, cle, errAENoSuchObject);
}

long Entier(const DescripteurAE& d)
{
    return hote_factice::Entier(d, errAENoSuchObject);
}

std::string Utf8(const DescripteurAE& d)
{
    std::u16string t;
    try {
        t = hote_factice::Texte(d);
    } catch (OSErr) {
        return "?";
    }
    DescripteurAE c;
    if (!CoercionsAE::DescDeTexte(t, typeUTF8Text, c)) return "?";
    return std::string(c.Donnees().begin(), c.Donnees().end());
}

std::string NomCode(OSType c)
{
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((c >> (24 - 8 * i)) & 0xFF);
    return s;
}

DescripteurAE* Item(DescripteurAE& noeud, OSType cle)
{
    for (auto& [k, d] : noeud.Elements())
        if (k == cle) return &d;
    return nullptr;
}

// A character range of a text range: its node and bounds (from 1).
struct Plage {
    DescripteurAE* noeud = nullptr;
    long debut = 0, fin = 0;  // 0: the whole text
};

Plage Resous(const DescripteurAE& spec, std::string& chemin);

DescripteurAE* Objet(const DescripteurAE& spec, std::string& chemin)
{
    const Plage p = Resous(spec, chemin);
    if (p.debut != 0) throw errAENoSuchObject;
    return p.noeud;
}

Plage Resous(const DescripteurAE& spec, std::string& chemin)
{
    if (spec.Type() == typeNull) {
        chemin = "app";
        return {&gArbre};
    }
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    DescripteurAE* conteneur = Objet(Champ(spec, keyAEContainer), chemin);
    const OSType forme = Code(Champ(spec, keyAEKeyForm));
    const OSType classe = Code(Champ(spec, keyAEDesiredClass));
    const DescripteurAE& cle = Champ(spec, keyAEKeyData);
    if (forme == formPropertyID) {
        DescripteurAE* d = Item(*conteneur, Code(cle));
        if (d == nullptr || !d->EstEnregistrement()) throw errAENoSuchObject;
        chemin += "." + NomCode(Code(cle));
        return {d};
    }
    if (forme == formRange && classe == C("cha ")) {
        const long a = Entier(Champ(Champ(cle, keyAERangeStart), keyAEKeyData));
        const long b = Entier(Champ(Champ(cle, keyAERangeStop), keyAEKeyData));
        chemin += ".cha[" + std::to_string(a) + ".." + std::to_string(b) + "]";
        return {conteneur, a, b};
    }
    DescripteurAE* liste = Item(*conteneur, classe);
    if (liste == nullptr || !liste->EstListe()) throw errAENoSuchObject;
    if (forme == formAbsolutePosition) {
        const long i = Entier(cle);
        if (i < 1 || i > liste->Compte()) throw errAENoSuchObject;
        chemin += "." + NomCode(classe) + "[" + std::to_string(i) + "]";
        return {&liste->Elements()[static_cast<std::size_t>(i - 1)].second};
    }
    if (forme == formName) {
        const std::string nom = Utf8(cle);
        for (auto& [k, d] : liste->Elements()) {
            DescripteurAE* n = Item(d, C("pnam"));
            if (n != nullptr && Utf8(*n) == nom) {
                chemin += "." + NomCode(classe) + "[\"" + nom + "\"]";
                return {&d};
            }
        }
    }
    throw errAENoSuchObject;
}

// The path of a specifier for the journal; "every shape" is «[all]».
std::string Chemin(const DescripteurAE& spec)
{
    if (spec.Type() == typeObjectSpecifier && Code(Champ(spec, keyAEKeyForm)) == formAbsolutePosition &&
        Champ(spec, keyAEKeyData).Type() == typeAbsoluteOrdinal) {
        std::string chemin;
        Objet(Champ(spec, keyAEContainer), chemin);
        return chemin + "." + NomCode(Code(Champ(spec, keyAEDesiredClass))) + "[all]";
    }
    std::string chemin;
    Resous(spec, chemin);
    return chemin;
}

std::u16string TexteDe(const DescripteurAE& d)
{
    try {
        return hote_factice::Texte(d);
    } catch (OSErr) {
        throw errAENoSuchObject;
    }
}

OSErr Getd(const DescripteurAE& spec, DescripteurAE& r)
{
    if (spec.Type() != typeObjectSpecifier || Code(Champ(spec, keyAEKeyForm)) != formPropertyID)
        throw errAENoSuchObject;
    std::string chemin;
    const Plage p = Resous(Champ(spec, keyAEContainer), chemin);
    const OSType propriete = Code(Champ(spec, keyAEKeyData));
    DescripteurAE* valeur = Item(*p.noeud, propriete);
    if (valeur == nullptr || valeur->EstEnregistrement() || valeur->EstListe()) throw errAENoSuchObject;
    if (p.debut == 0) {
        r.MetsParametre(keyDirectObject, *valeur);
        return noErr;
    }
    const std::u16string t = TexteDe(*valeur);
    const long a = std::max(p.debut, 1L) - 1, b = std::min(p.fin, static_cast<long>(t.size()));
    DescripteurAE morceau;
    CoercionsAE::DescDeTexte(
        b > a ? t.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a)) : std::u16string(),
        typeUnicodeText, morceau);
    r.MetsParametre(keyDirectObject, morceau);
    return noErr;
}

OSErr Setd(const DescripteurAE& e)
{
    const DescripteurAE& spec = Champ(e, keyDirectObject);
    if (spec.Type() != typeObjectSpecifier || Code(Champ(spec, keyAEKeyForm)) != formPropertyID)
        throw errAENoSuchObject;
    std::string chemin;
    const Plage p = Resous(Champ(spec, keyAEContainer), chemin);
    const OSType propriete = Code(Champ(spec, keyAEKeyData));
    const DescripteurAE& donnees = Champ(e, C("data"));
    if (p.debut == 0) {
        p.noeud->MetsParametre(propriete, donnees);
    } else {
        DescripteurAE* valeur = Item(*p.noeud, propriete);
        if (valeur == nullptr) throw errAENoSuchObject;
        std::u16string t = TexteDe(*valeur);
        const long a = std::clamp(p.debut - 1, 0L, static_cast<long>(t.size()));
        const long b = std::clamp(p.fin, a, static_cast<long>(t.size()));
        t.replace(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a), TexteDe(donnees));
        DescripteurAE nouveau;
        CoercionsAE::DescDeTexte(t, typeUnicodeText, nouveau);
        *valeur = nouveau;
    }
    char hexa[16];
    std::snprintf(hexa, sizeof hexa, "0x%08X", static_cast<unsigned>(Code(donnees)));
    const std::string texte = donnees.Type() == typeEnumerated ? std::string(hexa) : Utf8(donnees);
    gJournal += "setd " + chemin + " " + NomCode(propriete) + " " + texte + "\n";
    return noErr;
}

// The macro of a text's run line, and the values of its parameter lines
// («parametres(i) = v» or «parametres(i)=v»).
std::string Macro(const std::string& texte, std::vector<std::string>& valeurs)
{
    std::string macro;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin = texte.find('\r', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = texte.substr(debut, fin - debut);
        if (ligne.rfind("parametres(", 0) == 0) {
            const std::size_t egal = ligne.find('=');
            if (egal != std::string::npos) {
                std::size_t v = egal + 1;
                if (v < ligne.size() && ligne[v] == ' ') ++v;
                valeurs.push_back(ligne.substr(v));
            }
        } else if (ligne.rfind("Application.Run \"", 0) == 0) {
            const std::size_t point = ligne.find('!');
            const std::size_t guillemet = ligne.find('"', point == std::string::npos ? 0 : point);
            if (point != std::string::npos && guillemet != std::string::npos)
                macro = ligne.substr(point + 1, guillemet - point - 1);
        }
        debut = fin + 1;
    }
    return macro;
}

OSErr Dovb(const DescripteurAE& e)
{
    const std::string texte = Utf8(Champ(e, keyDirectObject));
    gMacros.push_back(texte);
    std::vector<std::string> valeurs;
    const std::string macro = Macro(texte, valeurs);
    std::string ligne = "run " + macro;
    for (const std::string& v : valeurs) ligne += " " + v;
    gJournal += ligne + "\n";
    const auto reponse = gReponses.find(macro);
    const DescripteurAE* adresse = e.Attribut(keyAddressAttr);
    if (reponse == gReponses.end() || adresse == nullptr) return noErr;
    const ReponseMacro& r = reponse->second;
    if (!r.erreur && r.liste.Type() == typeNull) return noErr;
    const DescripteurAE cible = *adresse;
    const OSType id = C(r.erreur ? "erPP" : "RePP");
    const DescripteurAE liste = r.liste;
    Boucle::Courante().ExecuteApres(std::chrono::milliseconds(r.delai), [cible, id, liste] {
        DescripteurAE reponse = DescripteurAE::Evenement(C("TexQ"), id, cible);
        if (id == C("RePP")) reponse.MetsParametre(keyDirectObject, liste);
        EnvoiAE::Envoie(reponse, nullptr, kAENoReply | kAENeverInteract, 600);
    });
    return noErr;
}

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    if (classe == C("Test")) {
        if (id == C("etat")) {
            gArbre = Champ(e, keyDirectObject);
            gJournal.clear();
            gNbEvenements = 0;
            gMacros.clear();
            gReponses.clear();
        } else if (id == C("macr")) {
            DescripteurAE liste = DescripteurAE::Liste();
            for (const std::string& m : gMacros) liste.MetsItem(0, DescripteurAE::Texte(typeUTF8Text, m));
            r.MetsParametre(keyDirectObject, liste);
        } else if (id == C("repm")) {
            ReponseMacro reponse;
            if (const DescripteurAE* l = e.Parametre(C("list"))) reponse.liste = *l;
            if (const DescripteurAE* b = e.Parametre(C("erPP")))
                reponse.erreur = !b->Donnees().empty() && b->Donnees()[0] != 0;
            if (e.Parametre(C("dela")) != nullptr) reponse.delai = Entier(Champ(e, C("dela")));
            gReponses[Utf8(Champ(e, C("nom ")))] = reponse;
        } else if (id == C("jrnl")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeUTF8Text, gJournal));
        } else if (id == C("cpte")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(gNbEvenements)));
        }
        return noErr;
    }
    ++gNbEvenements;
    if (classe == C("PPT3") && id == C("dovb")) return Dovb(e);
    if (classe == C("core") && id == C("getd")) return Getd(Champ(e, keyDirectObject), r);
    if (classe == C("core") && id == C("setd")) return Setd(e);
    if (classe == C("core") && id == C("cnte")) {
        std::string chemin;
        DescripteurAE* conteneur = Objet(Champ(e, keyDirectObject), chemin);
        const DescripteurAE* liste = Item(*conteneur, Code(Champ(e, C("kocl"))));
        r.MetsParametre(
            keyDirectObject,
            DescripteurAE::Entier32(liste != nullptr && liste->EstListe() ? static_cast<int32_t>(liste->Compte()) : 0));
        return noErr;
    }
    if ((classe == C("core") && id == C("slct")) || (classe == C("sPPT") && (id == C("psUn") || id == C("DWGs")))) {
        std::string ligne = NomCode(id) + " " + Chemin(Champ(e, keyDirectObject));
        if (id == C("DWGs")) ligne += " " + std::to_string(Entier(Champ(e, C("#SLd"))));
        gJournal += ligne + "\n";
        return noErr;
    }
    return errAEEventNotHandled;
}

}  // namespace

int main()
{
    hote_factice::Installe(C("core"), {"getd", "setd", "cnte", "slct"}, Traite);
    hote_factice::Installe(C("sPPT"), {"psUn", "DWGs"}, Traite);
    hote_factice::Installe(C("PPT3"), {"dovb"}, Traite);
    hote_factice::Installe(C("Test"), {"etat", "jrnl", "cpte", "macr", "repm"}, Traite);
    return hote_factice::Sers("presentation");
}
