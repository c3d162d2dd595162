// A fake scriptable mail program, for the tests of the request server's
// mail-program windows (the mail client of the link tests has one window
// only; this one has any list of them).
//
// Its windows, from the front, each of a class ('cDfW' a message being
// written, 'cDnW' a new message, 'cInW' an incoming one, 'cwin' a plain
// window, 'wind' another window), floating or not, with a name and a
// message in HTML or not; and the application's selected text ('pusl').
// It answers core getd of every window ('cwin', form all: a list of
// specifiers by index), of a window's 'pcls', 'isfl', 'pnam', of its
// message's 'pHtm' (property 'pMsg'), and of the application's 'pusl'
// (Unicode text).
//
// As the office mail program it also answers misc slct of a window by name
// (no container: the window comes to the front; -1728 for a name it does
// not have), misc actv, core setd of the application's selection 'sele'
// (text), and core getd of a window's 'enbl' when the test gave it; each of
// these writes a line to its journal ("slct NAME", "actv", "sele TEXT").
//
// Its test event (class 'Test') 'etat' sets the windows: 'clas' a list of
// class codes, 'flot' a list of booleans, 'noms' a list of names, 'html' a
// list of booleans, 'enbl' a list of booleans (absent: the property cannot
// be read), 'pusl' the selected text (UTF-8; absent: none) and 'errs'
// (boolean) a selection that cannot be read; and empties the journal. Its
// test event 'jrnl' answers the journal (UTF-8 text).
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "tests/hotes/LectureDescripteurs.h"
#include "tests/hotes/ServeurFactice.h"

using namespace plat;

namespace {

constexpr OSErr errAENoSuchObject = -1728;

using hote_factice::Code;
using hote_factice::Texte;

long Entier(const DescripteurAE& d)
{
    return hote_factice::Entier(d, errAENoSuchObject);
}

const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle)
{
    return hote_factice::Champ(spec, cle, errAENoSuchObject);
}

constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

struct Fenetre {
    OSType classe = 0;
    bool flottante = false;
    std::string nom;
    bool html = false;
    int activee = -1;  // -1: 'enbl' cannot be read
};
std::vector<Fenetre> gFenetres;
std::string gSelection;
bool gASelection = false;
bool gSelectionIllisible = false;
std::string gJournal;

bool Booleen(const DescripteurAE& d)
{
    return !d.Donnees().empty() && d.Donnees()[0] != 0;
}

std::string Utf8(const DescripteurAE& d)
{
    DescripteurAE c;
    if (CoercionsAE::Coerce(d, typeUTF8Text, c) != noErr) throw errAENoSuchObject;
    return std::string(c.Donnees().begin(), c.Donnees().end());
}

DescripteurAE UniTexte(const std::string& utf8)
{
    DescripteurAE d;
    if (CoercionsAE::Coerce(DescripteurAE::Texte(typeUTF8Text, utf8), typeUnicodeText, d) != noErr)
        d = DescripteurAE::Texte(typeUTF8Text, utf8);
    return d;
}

// The window a specifier designates (by index from 1); -1 when none.
long IndexFenetre(const DescripteurAE& spec)
{
    if (spec.Type() != typeObjectSpecifier || Code(Champ(spec, keyAEDesiredClass)) != C("cwin"))
        throw errAENoSuchObject;
    if (Code(Champ(spec, keyAEKeyForm)) != formAbsolutePosition) throw errAENoSuchObject;
    const long i = Entier(Champ(spec, keyAEKeyData));
    if (i < 1 || i > static_cast<long>(gFenetres.size())) throw errAENoSuchObject;
    return i;
}

OSErr Getd(const DescripteurAE& spec, DescripteurAE& r)
{
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    const OSType forme = Code(Champ(spec, keyAEKeyForm));
    const DescripteurAE& conteneur = Champ(spec, keyAEContainer);
    if (forme == formAbsolutePosition && Code(Champ(spec, keyAEDesiredClass)) == C("cwin") &&
        Champ(spec, keyAEKeyData).Type() == typeAbsoluteOrdinal) {
        // Every window.
        DescripteurAE liste = DescripteurAE::Liste();
        for (std::size_t i = 0; i < gFenetres.size(); ++i)
            liste.MetsItem(0, DesignateursAE::CreeSpecObjet(C("cwin"), DescripteurAE(), formAbsolutePosition,
                                                            DescripteurAE::Entier32(static_cast<int32_t>(i + 1))));
        r.MetsParametre(keyDirectObject, liste);
        return noErr;
    }
    if (forme != formPropertyID) throw errAENoSuchObject;
    const OSType propriete = Code(Champ(spec, keyAEKeyData));
    if (conteneur.Type() == typeNull) {
        if (propriete != C("pusl") || gSelectionIllisible) throw errAENoSuchObject;
        r.MetsParametre(keyDirectObject, UniTexte(gASelection ? gSelection : std::string()));
        return noErr;
    }
    // The message of a window.
    if (conteneur.Type() == typeObjectSpecifier && Code(Champ(conteneur, keyAEKeyForm)) == formPropertyID) {
        if (Code(Champ(conteneur, keyAEKeyData)) != C("pMsg") || propriete != C("pHtm")) throw errAENoSuchObject;
        const long i = IndexFenetre(Champ(conteneur, keyAEContainer));
        r.MetsParametre(keyDirectObject, DescripteurAE::Booleen(gFenetres[i - 1].html));
        return noErr;
    }
    const Fenetre& f = gFenetres[IndexFenetre(conteneur) - 1];
    if (propriete == C("pcls"))
        r.MetsParametre(keyDirectObject, DescripteurAE::Code(typeType, f.classe));
    else if (propriete == C("isfl"))
        r.MetsParametre(keyDirectObject, DescripteurAE::Booleen(f.flottante));
    else if (propriete == C("pnam"))
        r.MetsParametre(keyDirectObject, UniTexte(f.nom));
    else if (propriete == C("enbl") && f.activee >= 0)
        r.MetsParametre(keyDirectObject, DescripteurAE::Booleen(f.activee == 1));
    else
        throw errAENoSuchObject;
    return noErr;
}

// The window named by a specifier without container, brought to the front.
OSErr Selectionne(const DescripteurAE& spec)
{
    if (spec.Type() != typeObjectSpecifier || Code(Champ(spec, keyAEDesiredClass)) != C("cwin") ||
        Code(Champ(spec, keyAEKeyForm)) != formName || Champ(spec, keyAEContainer).Type() != typeNull)
        throw errAENoSuchObject;
    const std::string nom = Utf8(Champ(spec, keyAEKeyData));
    for (std::size_t i = 0; i < gFenetres.size(); ++i) {
        if (gFenetres[i].nom != nom) continue;
        const Fenetre f = gFenetres[i];
        gFenetres.erase(gFenetres.begin() + static_cast<long>(i));
        gFenetres.insert(gFenetres.begin(), f);
        gJournal += "slct " + nom + "\n";
        return noErr;
    }
    throw errAENoSuchObject;
}

// The application's selection set.
OSErr Setd(const DescripteurAE& e)
{
    const DescripteurAE& spec = Champ(e, keyDirectObject);
    if (spec.Type() != typeObjectSpecifier || Code(Champ(spec, keyAEKeyForm)) != formPropertyID ||
        Code(Champ(spec, keyAEKeyData)) != C("sele") || Champ(spec, keyAEContainer).Type() != typeNull)
        throw errAENoSuchObject;
    const DescripteurAE* valeur = e.Parametre(C("data"));
    if (valeur == nullptr) throw errAENoSuchObject;
    gJournal += "sele " + Utf8(*valeur) + "\n";
    return noErr;
}

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    if (classe == C("Test") && id == C("etat")) {
        gFenetres.clear();
        if (const DescripteurAE* l = e.Parametre(C("clas"))) {
            for (const auto& [cle, c] : l->Elements()) gFenetres.push_back(Fenetre{Code(c), false, "", false});
        }
        auto chaque = [&e](const char* cle, auto&& f) {
            if (const DescripteurAE* l = e.Parametre(C(cle))) {
                std::size_t i = 0;
                for (const auto& [cle, d] : l->Elements())
                    if (i < gFenetres.size()) f(gFenetres[i++], d);
            }
        };
        chaque("flot", [](Fenetre& f, const DescripteurAE& d) { f.flottante = Booleen(d); });
        chaque("html", [](Fenetre& f, const DescripteurAE& d) { f.html = Booleen(d); });
        chaque("noms", [](Fenetre& f, const DescripteurAE& d) { f.nom = Utf8(d); });
        chaque("enbl", [](Fenetre& f, const DescripteurAE& d) { f.activee = Booleen(d) ? 1 : 0; });
        gJournal.clear();
        gASelection = e.Parametre(C("pusl")) != nullptr;
        gSelection = gASelection ? Utf8(*e.Parametre(C("pusl"))) : std::string();
        gSelectionIllisible = e.Parametre(C("errs")) != nullptr && Booleen(*e.Parametre(C("errs")));
        return noErr;
    }
    if (classe == C("Test") && id == C("jrnl")) {
        r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeUTF8Text, gJournal));
        return noErr;
    }
    if (classe == C("core") && id == C("getd")) return Getd(Champ(e, keyDirectObject), r);
    if (classe == C("core") && id == C("setd")) return Setd(e);
    if (classe == C("misc") && id == C("slct")) return Selectionne(Champ(e, keyDirectObject));
    if (classe == C("misc") && id == C("actv")) {
        gJournal += "actv\n";
        return noErr;
    }
    return errAEEventNotHandled;
}

}  // namespace

int main()
{
    hote_factice::Installe(C("core"), {"getd", "setd"}, Traite);
    hote_factice::Installe(C("misc"), {"slct", "actv"}, Traite);
    hote_factice::Installe(C("Test"), {"etat", "jrnl"}, Traite);
    return hote_factice::Sers("courrielleur");
}
