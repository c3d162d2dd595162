// A fake scriptable mail client, for the tests of the link to a message.
//
// It holds one message window, "Nouveau message", with its content, a
// selection (from 0, in UTF-16 units) and the application property 'pusl'
// (a public selection text). It answers core getd of the window's 'ctnt'
// (Unicode text) and 'sele' (UTF-8), of the application's 'pusl' (UTF-8);
// core setd of the same properties ('sele' replaces the selected text and
// selects the new text); misc slct and actv.
//
// Its test events (class 'Test'): 'etat' sets the content ('ctnt', UTF-8),
// the selection ('ofse', 'leng') and 'pusl' when given, and clears the
// counts; 'errs' with a boolean makes every getd and setd fail (or not);
// 'lire' answers the content (direct object, UTF-8), the selected text
// ('sele'), the number of setd ('nset'), the property last set ('derp'),
// and the number of slct ('nslc').
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <cstdio>
#include <string>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/LectureDescripteurs.h"

using namespace plat;

namespace {

constexpr OSErr errAENoSuchObject = -1728;

using hote_factice::Code;
using hote_factice::Entier;
using hote_factice::Texte;

const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle)
{
    return hote_factice::Champ(spec, cle, errAENoSuchObject);
}

constexpr OSErr errAEEventFailed = -10000;
constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}
constexpr const char* kFenetre = "Nouveau message";

std::u16string gContenu;
long gSelDebut = 0, gSelLongueur = 0;
std::u16string gPublique;
bool gErreurs = false;
int gNbSetd = 0, gNbSlct = 0;
OSType gDerniere = 0;

DescripteurAE Desc(const std::u16string& t, OSType type)
{
    DescripteurAE d;
    CoercionsAE::DescDeTexte(t, type, d);
    return d;
}

std::u16string Selection()
{
    const size_t debut = std::min<size_t>(static_cast<size_t>(gSelDebut), gContenu.size());
    return gContenu.substr(debut, static_cast<size_t>(gSelLongueur));
}

// The property a specifier designates: of the message window or of the
// application; 0 for anything else.
OSType Propriete(const DescripteurAE& spec, bool& deLApplication)
{
    if (spec.Type() != typeObjectSpecifier || Code(Champ(spec, keyAEKeyForm)) != formPropertyID)
        throw errAENoSuchObject;
    const OSType propriete = Code(Champ(spec, keyAEKeyData));
    const DescripteurAE& conteneur = Champ(spec, keyAEContainer);
    deLApplication = conteneur.Type() == typeNull;
    if (!deLApplication) {
        if (Code(Champ(conteneur, keyAEDesiredClass)) != C("cwin")) throw errAENoSuchObject;
        std::u16string nom = Texte(Champ(conteneur, keyAEKeyData));
        if (nom != Texte(DescripteurAE::Texte(typeUTF8Text, kFenetre))) throw errAENoSuchObject;
    }
    return propriete;
}

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    if (classe == C("Test")) {
        if (id == C("etat")) {
            if (const DescripteurAE* d = e.Parametre(C("ctnt"))) gContenu = Texte(*d);
            if (const DescripteurAE* d = e.Parametre(C("ofse"))) gSelDebut = Entier(*d);
            if (const DescripteurAE* d = e.Parametre(C("leng"))) gSelLongueur = Entier(*d);
            if (const DescripteurAE* d = e.Parametre(C("pusl"))) gPublique = Texte(*d);
            gNbSetd = gNbSlct = 0;
            gDerniere = 0;
        } else if (id == C("errs")) {
            gErreurs = Entier(Champ(e, keyDirectObject)) != 0;
        } else if (id == C("lire")) {
            r.MetsParametre(keyDirectObject, Desc(gContenu, typeUTF8Text));
            r.MetsParametre(C("sele"), Desc(Selection(), typeUTF8Text));
            r.MetsParametre(C("nset"), DescripteurAE::Entier32(gNbSetd));
            r.MetsParametre(C("nslc"), DescripteurAE::Entier32(gNbSlct));
            r.MetsParametre(C("derp"), DescripteurAE::Code(typeType, gDerniere));
        }
        return noErr;
    }
    if (classe == C("misc") && id == C("slct")) {
        ++gNbSlct;
        return noErr;
    }
    if (classe == C("misc") && id == C("actv")) return noErr;
    if (classe != C("core") || (id != C("getd") && id != C("setd"))) return errAEEventNotHandled;
    if (gErreurs) return errAEEventFailed;
    bool application = false;
    const OSType propriete = Propriete(Champ(e, keyDirectObject), application);
    if (id == C("getd")) {
        if (application && propriete == C("pusl"))
            r.MetsParametre(keyDirectObject, Desc(gPublique, typeUTF8Text));
        else if (!application && propriete == C("sele"))
            r.MetsParametre(keyDirectObject, Desc(Selection(), typeUTF8Text));
        else if (!application && propriete == C("ctnt"))
            r.MetsParametre(keyDirectObject, Desc(gContenu, typeUnicodeText));
        else
            return errAENoSuchObject;
        return noErr;
    }
    const std::u16string donnees = Texte(Champ(e, C("data")));
    if (application && propriete == C("pusl")) {
        gPublique = donnees;
    } else if (!application && propriete == C("sele")) {
        const size_t debut = std::min<size_t>(static_cast<size_t>(gSelDebut), gContenu.size());
        gContenu.replace(debut, static_cast<size_t>(gSelLongueur), donnees);
        gSelLongueur = static_cast<long>(donnees.size());
    } else if (!application && propriete == C("ctnt")) {
        gContenu = donnees;
        gSelDebut = gSelLongueur = 0;
    } else {
        return errAENoSuchObject;
    }
    ++gNbSetd;
    gDerniere = propriete;
    return noErr;
}

OSErr TraiteSur(const DescripteurAE& e, DescripteurAE& r)
{
    try {
        return Traite(e, r);
    } catch (OSErr erreur) {
        return erreur;
    }
}

}  // namespace

int main()
{
    for (const char* classe : {"core", "misc", "Test"})
        for (const char* id : {"getd", "setd", "slct", "actv", "etat", "errs", "lire"})
            TableGestionnairesAE::Installe(C(classe), C(id), TraiteSur);
    if (!PortEvenementsAE::Ouvre(Boucle::Principale())) {
        std::fprintf(stderr, "client-courriel: port d'événements impossible\n");
        return 1;
    }
    std::printf("pret\n");
    std::fflush(stdout);
    Boucle::Courante().Tourne();
    return 0;
}
