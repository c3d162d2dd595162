// A fake UI-scripting service, for the tests of its client: it knows the
// interface elements of other processes (menu bars, their items, menus and
// menu items) as paths, each with its enabled attribute, and whether the
// user allowed assistive access.
//
// A path is the element specifier's chain from the process down, each
// level "class:key" (a name as its text, an index as its number), joined
// by "/": «prcs:Eudora/mbar:1/mbri:Eudora/menE:Eudora/menI:Services».
// The elements come as lines "path=value" (the value the text answered for
// the attribute 'enaB'), from the file named by $ELVORIN_EVENEMENTS_SYSTEME
// at start (so that a launched service has them; a line "acces=non" turns
// assistive access off) or from the test event
// 'Test'/'etat' (direct object, UTF-8), whose 'acce' (boolean) switches
// assistive access (on unless said).
//
// It answers core getd of the property 'enaB' of an element (as text) and
// prcs clic of an element (a journal line «clic <path>»); an element it
// does not know is -1728, and anything with assistive access off -1719.
// 'Test'/'jrnl' answers the journal (UTF-8), emptied by 'etat'.
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "tests/hotes/LectureDescripteurs.h"
#include "tests/hotes/ServeurFactice.h"

using namespace plat;

namespace {

constexpr OSErr errAENoSuchObject = -1728;
constexpr OSErr errAccesRefuse = -1719;

using hote_factice::Code;

constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

std::map<std::string, std::string> gElements;
bool gAcces = true;
std::string gJournal;

std::string NomCode(OSType c)
{
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((c >> (24 - 8 * i)) & 0xFF);
    return s;
}

std::string Utf8(const DescripteurAE& d)
{
    const std::u16string t = hote_factice::Texte(d);
    DescripteurAE c;
    if (!CoercionsAE::DescDeTexte(t, typeUTF8Text, c)) throw errAENoSuchObject;
    return std::string(c.Donnees().begin(), c.Donnees().end());
}

const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle)
{
    return hote_factice::Champ(spec, cle, errAENoSuchObject);
}

std::string Chemin(const DescripteurAE& spec)
{
    if (spec.Type() == typeNull) return {};
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    const std::string conteneur = Chemin(Champ(spec, keyAEContainer));
    const OSType forme = Code(Champ(spec, keyAEKeyForm));
    const DescripteurAE& cle = Champ(spec, keyAEKeyData);
    std::string niveau = NomCode(Code(Champ(spec, keyAEDesiredClass))) + ":";
    if (forme == formName) {
        niveau += Utf8(cle);
    } else if (forme == formAbsolutePosition) {
        niveau += std::to_string(hote_factice::Entier(cle, errAENoSuchObject));
    } else {
        throw errAENoSuchObject;
    }
    return conteneur.empty() ? niveau : conteneur + "/" + niveau;
}

void LisElements(const std::string& texte)
{
    gElements.clear();
    std::istringstream lignes(texte);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        const std::size_t egal = ligne.find('=');
        if (egal == std::string::npos) continue;
        if (ligne.compare(0, egal, "acces") == 0) {
            gAcces = ligne.substr(egal + 1) != "non";
        } else {
            gElements[ligne.substr(0, egal)] = ligne.substr(egal + 1);
        }
    }
}

const std::string& Element(const DescripteurAE& spec)
{
    if (!gAcces) throw errAccesRefuse;
    const auto it = gElements.find(Chemin(spec));
    if (it == gElements.end()) throw errAENoSuchObject;
    return it->first;
}

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    if (classe == C("Test")) {
        if (id == C("etat")) {
            const DescripteurAE* acces = e.Parametre(C("acce"));
            gAcces = acces == nullptr || (!acces->Donnees().empty() && acces->Donnees()[0] != 0);
            LisElements(Utf8(Champ(e, keyDirectObject)));
            gJournal.clear();
        } else if (id == C("jrnl")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeUTF8Text, gJournal));
        }
        return noErr;
    }
    if (classe == C("core") && id == C("getd")) {
        const DescripteurAE& propriete = Champ(e, keyDirectObject);
        if (propriete.Type() != typeObjectSpecifier || Code(Champ(propriete, keyAEKeyForm)) != formPropertyID ||
            Code(Champ(propriete, keyAEKeyData)) != C("enaB")) {
            return errAENoSuchObject;
        }
        const std::string& chemin = Element(Champ(propriete, keyAEContainer));
        r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeChar, gElements[chemin]));
        return noErr;
    }
    if (classe == C("prcs") && id == C("clic")) {
        gJournal += "clic " + Element(Champ(e, keyDirectObject)) + "\n";
        return noErr;
    }
    return errAEEventNotHandled;
}

}  // namespace

int main()
{
    if (const char* fichier = std::getenv("ELVORIN_EVENEMENTS_SYSTEME")) {
        std::ifstream entree(fichier);
        std::ostringstream texte;
        texte << entree.rdbuf();
        LisElements(texte.str());
    }
    hote_factice::Installe(C("core"), {"getd"}, Traite);
    hote_factice::Installe(C("prcs"), {"clic"}, Traite);
    hote_factice::Installe(C("Test"), {"etat", "jrnl"}, Traite);
    return hote_factice::Sers("evenements-systeme");
}
