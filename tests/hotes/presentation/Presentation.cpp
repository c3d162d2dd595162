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
// Its test events (class 'Test'): 'etat' with the tree as direct object
// (the journal and the count emptied), 'jrnl' answers the journal (UTF-8
// text), 'cpte' the number of other events it got since.
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <algorithm>
#include <cstdio>
#include <string>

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

DescripteurAE gArbre = DescripteurAE::Enregistrement();
std::string gJournal;
long gNbEvenements = 0;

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

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    if (classe == C("Test")) {
        if (id == C("etat")) {
            gArbre = Champ(e, keyDirectObject);
            gJournal.clear();
            gNbEvenements = 0;
        } else if (id == C("jrnl")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeUTF8Text, gJournal));
        } else if (id == C("cpte")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(gNbEvenements)));
        }
        return noErr;
    }
    ++gNbEvenements;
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
    hote_factice::Installe(C("Test"), {"etat", "jrnl", "cpte"}, Traite);
    return hote_factice::Sers("presentation");
}
