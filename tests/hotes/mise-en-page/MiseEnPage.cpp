// A fake page-layout program, for the tests of the publishing agents: one
// program for the three families, the object model chosen by the signature
// of the bundle it runs from ("InDn" and "InCd" the layout program and the
// copy editor, "ART5" the drawing program, "XPR3" the box-chain layout
// program). It answers over an object tree the test gives.
//
// The tree is a record: each keyed item that is a record is an object
// property, each list of records the elements of the class of its key
// (documents 'docu', stories 'cflo', tables 'ctbl', cells 'ccel',
// footnotes 'FNcl', pages 'page', text frames 'txtf', windows 'cwin'…), any
// other item a plain property. A plain property holding an object
// specifier is a reference (a frame's story 'strp', a document's selection
// 'sele'): reaching through it resolves that specifier. The root is the
// application. Objects are reached by property, by index (from 1), by
// name ('pnam'), by identifier ('ID  '), as every element of a class
// ('all ') and as element i of every one of those; one it does not have is
// answered -1728. An element that is an object specifier is a reference
// too (a box continuing a chain holds its first box's story).
//
// An object holding text keeps it in its text property ('pcnt', 'pCNT' for
// the drawing program). Of such an object it answers: every text 'ctxt'
// (the whole text), text from character a to character b (those
// characters, read and replaced), its length 'leng' (the text's, unless
// the tree gives one) and its index 'pidx' (its place in its list, unless
// the tree gives one). Every element of a class asked a property gives the
// list of each element's value.
//
// Events: core getd, setd (a property, or a character range's text), cnte
// ('kocl'); setd of the application's active document 'pacd' answers
// -1728 when the document is not there. The selecting, showing and
// redrawing events of each family (K2 selt, K2 eShw, TeXT shtx, misc mvis,
// AiTX pTR0, ART5 REFR) write a line to its journal; the drawing program's
// pTR0 also makes the range its story's selection 'sele'. A property
// holding a list of references is a selection of several objects: its
// class 'pcls' is its first one's: the event's ID and the
// direct object's path («app.docu["Doc"].cflo[2].cha[3..5]»); every setd
// writes «setd», the path, the property and the value as text (an
// enumeration as its four characters). Those events answer -1728 when
// their direct object is not there.
//
// Its test events (class 'Test'): 'etat' with the tree as direct object
// (the journal and the count emptied), 'jrnl' answers the journal (UTF-8
// text), 'cpte' the number of other events it got since.
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/ProcessusAE.h"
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
// The text property of the family's model.
OSType gProprieteTexte = C("pcnt");

const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle)
{
    return hote_factice::Champ(spec, cle, errAENoSuchObject);
}

long Entier(const DescripteurAE& d)
{
    return hote_factice::Entier(d, errAENoSuchObject);
}

std::string Utf8De(const std::u16string& t)
{
    DescripteurAE c;
    if (!CoercionsAE::DescDeTexte(t, typeUTF8Text, c)) return "?";
    return std::string(c.Donnees().begin(), c.Donnees().end());
}

std::string Utf8(const DescripteurAE& d)
{
    try {
        return Utf8De(hote_factice::Texte(d));
    } catch (OSErr) {
        return "?";
    }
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

DescripteurAE Unicode(const std::u16string& t)
{
    DescripteurAE d;
    CoercionsAE::DescDeTexte(t, typeUnicodeText, d);
    return d;
}

// What a specifier reaches: objects (one, or every element of a class),
// each with its place in its list; or a character range of one object.
struct Cible {
    std::vector<DescripteurAE*> noeuds;
    std::vector<long> index;
    bool tous = false;
    long debut = 0, fin = 0;  // 0: the whole object
};

Cible Resous(const DescripteurAE& spec, std::string& chemin, int profondeur = 0);

// An element that is a reference (a box continuing a chain holds its
// first box's story): the object it names.
DescripteurAE* Reference(DescripteurAE* element, int profondeur)
{
    if (element->Type() != typeObjectSpecifier) return element;
    std::string chemin;
    const Cible c = Resous(*element, chemin, profondeur + 1);
    if (c.tous || c.debut != 0 || c.noeuds.size() != 1) throw errAENoSuchObject;
    return c.noeuds[0];
}

DescripteurAE* Un(const Cible& c)
{
    if (c.tous || c.debut != 0 || c.noeuds.size() != 1) throw errAENoSuchObject;
    return c.noeuds[0];
}

Cible Resous(const DescripteurAE& spec, std::string& chemin, int profondeur)
{
    // A reference that leads back to itself ends here.
    if (profondeur > 16) throw errAENoSuchObject;
    if (spec.Type() == typeNull) {
        chemin = "app";
        return {{&gArbre}, {1}};
    }
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    const Cible conteneur = Resous(Champ(spec, keyAEContainer), chemin, profondeur + 1);
    const OSType forme = Code(Champ(spec, keyAEKeyForm));
    const OSType classe = Code(Champ(spec, keyAEDesiredClass));
    const DescripteurAE& cle = Champ(spec, keyAEKeyData);
    if (forme == formPropertyID) {
        DescripteurAE* n = Un(conteneur);
        DescripteurAE* d = Item(*n, Code(cle));
        if (d == nullptr) throw errAENoSuchObject;
        if (d->Type() == typeObjectSpecifier) {
            // A reference: the object it names.
            return Resous(*d, chemin, profondeur + 1);
        }
        if (d->EstListe() && d->Compte() > 0 && d->Item(1)->Type() == typeObjectSpecifier) {
            // A list of references (a selection of several objects).
            Cible r;
            for (auto& [k, item] : d->Elements()) {
                std::string c;
                const Cible un = Resous(item, c, profondeur + 1);
                r.noeuds.push_back(Un(un));
                r.index.push_back(un.index[0]);
            }
            r.tous = true;
            chemin += "." + NomCode(Code(cle));
            return r;
        }
        if (!d->EstEnregistrement()) throw errAENoSuchObject;
        chemin += "." + NomCode(Code(cle));
        return {{d}, {1}};
    }
    if (forme == formRange && (classe == C("ctxt") || classe == C("cha "))) {
        DescripteurAE* n = Un(conteneur);
        const DescripteurAE& debut = Champ(cle, keyAERangeStart);
        const DescripteurAE& fin = Champ(cle, keyAERangeStop);
        if (Code(Champ(debut, keyAEDesiredClass)) != C("cha ") || Code(Champ(fin, keyAEDesiredClass)) != C("cha "))
            throw errAENoSuchObject;
        const long a = Entier(Champ(debut, keyAEKeyData));
        const long b = Entier(Champ(fin, keyAEKeyData));
        if (a < 1) throw errAENoSuchObject;
        chemin += ".cha[" + std::to_string(a) + ".." + std::to_string(b) + "]";
        Cible c{{n}, {1}};
        c.debut = a;
        c.fin = b;
        return c;
    }
    if (forme == formAbsolutePosition && cle.Type() == typeAbsoluteOrdinal && Code(cle) == C("all ") &&
        classe == C("ctxt")) {
        // Every text of an object: the object itself, as a text.
        chemin += ".ctxt[all]";
        Cible c = conteneur;
        c.debut = 0;
        return c;
    }
    Cible r;
    std::string suite;
    for (std::size_t k = 0; k < conteneur.noeuds.size(); ++k) {
        DescripteurAE* liste = Item(*conteneur.noeuds[k], classe);
        if (liste == nullptr || !liste->EstListe()) {
            if (conteneur.tous) continue;
            throw errAENoSuchObject;
        }
        auto& elements = liste->Elements();
        if (forme == formAbsolutePosition && cle.Type() == typeAbsoluteOrdinal && Code(cle) == C("all ")) {
            for (std::size_t i = 0; i < elements.size(); ++i) {
                r.noeuds.push_back(Reference(&elements[i].second, profondeur));
                r.index.push_back(static_cast<long>(i + 1));
            }
            suite = "." + NomCode(classe) + "[all]";
            r.tous = true;
            continue;
        }
        if (conteneur.tous) {
            // Element i of every container (story 1 of every box).
            if (forme != formAbsolutePosition) throw errAENoSuchObject;
            const long i = Entier(cle);
            if (i < 1 || i > static_cast<long>(elements.size())) continue;
            r.noeuds.push_back(Reference(&elements[static_cast<std::size_t>(i - 1)].second, profondeur));
            r.index.push_back(i);
            suite = "." + NomCode(classe) + "[" + std::to_string(i) + "]";
            r.tous = true;
            continue;
        }
        if (forme == formAbsolutePosition) {
            long i = Entier(cle);
            if (i < 0) i = static_cast<long>(elements.size()) + 1 + i;
            if (i < 1 || i > static_cast<long>(elements.size())) throw errAENoSuchObject;
            chemin += "." + NomCode(classe) + "[" + std::to_string(i) + "]";
            return {{Reference(&elements[static_cast<std::size_t>(i - 1)].second, profondeur)}, {i}};
        }
        if (forme == formName || forme == C("ID  ")) {
            const OSType propriete = forme == formName ? C("pnam") : C("ID  ");
            const std::string voulu = forme == formName ? Utf8(cle) : std::to_string(Entier(cle));
            for (std::size_t i = 0; i < elements.size(); ++i) {
                DescripteurAE* v = Item(elements[i].second, propriete);
                if (v == nullptr) continue;
                const std::string valeur = forme == formName ? Utf8(*v) : std::to_string(Entier(*v));
                if (valeur == voulu) {
                    chemin += "." + NomCode(classe) + "[\"" + voulu + "\"]";
                    return {{&elements[i].second}, {static_cast<long>(i + 1)}};
                }
            }
        }
        throw errAENoSuchObject;
    }
    if (!r.tous) throw errAENoSuchObject;
    chemin += suite;
    return r;
}

std::u16string TexteDe(const DescripteurAE& noeud)
{
    const DescripteurAE* t = noeud.Parametre(gProprieteTexte);
    if (t == nullptr) throw errAENoSuchObject;
    try {
        return hote_factice::Texte(*t);
    } catch (OSErr) {
        throw errAENoSuchObject;
    }
}

// Characters a to b (from 1) of a text, clamped to it.
std::u16string Morceau(const std::u16string& t, long a, long b)
{
    const long n = static_cast<long>(t.size());
    const long d = std::clamp(a - 1, 0L, n), f = std::clamp(b, d, n);
    return t.substr(static_cast<std::size_t>(d), static_cast<std::size_t>(f - d));
}

// The value of one object's property: the tree's, else the derived ones.
DescripteurAE Valeur(DescripteurAE& noeud, long index, OSType propriete)
{
    DescripteurAE* v = Item(noeud, propriete);
    if (v != nullptr && (v->Type() == typeObjectSpecifier || (!v->EstEnregistrement() && !v->EstListe()))) return *v;
    // A list of values or references (a position, a selection).
    if (v != nullptr && v->EstListe() &&
        (v->Compte() == 0 || !v->Item(1)->EstEnregistrement() || v->Item(1)->Type() == typeObjectSpecifier))
        return *v;
    if (v == nullptr && propriete == C("leng"))
        return DescripteurAE::Entier32(static_cast<int32_t>(TexteDe(noeud).size()));
    if (v == nullptr && propriete == C("pidx")) return DescripteurAE::Entier32(static_cast<int32_t>(index));
    throw errAENoSuchObject;
}

// The text (or texts) a target stands for.
DescripteurAE TexteCible(const Cible& c)
{
    if (c.tous) {
        DescripteurAE l = DescripteurAE::Liste();
        for (DescripteurAE* n : c.noeuds) l.MetsItem(0, Unicode(TexteDe(*n)));
        return l;
    }
    const std::u16string t = TexteDe(*Un(Cible{c.noeuds, c.index}));
    return Unicode(c.debut == 0 ? t : Morceau(t, c.debut, c.fin));
}

OSErr Getd(const DescripteurAE& spec, DescripteurAE& r)
{
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    std::string chemin;
    if (Code(Champ(spec, keyAEKeyForm)) != formPropertyID) {
        // An object itself: only texts have a value.
        r.MetsParametre(keyDirectObject, TexteCible(Resous(spec, chemin)));
        return noErr;
    }
    const Cible c = Resous(Champ(spec, keyAEContainer), chemin);
    const OSType propriete = Code(Champ(spec, keyAEKeyData));
    if (c.debut != 0) {
        // A character range: its text, or its length.
        const std::u16string t = Morceau(TexteDe(*c.noeuds[0]), c.debut, c.fin);
        if (propriete == gProprieteTexte) {
            r.MetsParametre(keyDirectObject, Unicode(t));
        } else if (propriete == C("leng")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(t.size())));
        } else {
            throw errAENoSuchObject;
        }
        return noErr;
    }
    if (c.tous && propriete == C("pcls")) {
        // The class of a selection of several objects: its first one's.
        if (c.noeuds.empty()) throw errAENoSuchObject;
        r.MetsParametre(keyDirectObject, Valeur(*c.noeuds[0], c.index[0], propriete));
        return noErr;
    }
    if (c.tous) {
        DescripteurAE l = DescripteurAE::Liste();
        for (std::size_t i = 0; i < c.noeuds.size(); ++i) l.MetsItem(0, Valeur(*c.noeuds[i], c.index[i], propriete));
        r.MetsParametre(keyDirectObject, l);
        return noErr;
    }
    r.MetsParametre(keyDirectObject, Valeur(*c.noeuds[0], c.index[0], propriete));
    return noErr;
}

std::string Texte(const DescripteurAE& donnees)
{
    if (donnees.Type() == typeEnumerated) return NomCode(Code(donnees));
    if (donnees.EstListe()) {
        std::string t = "(";
        for (long i = 1; i <= donnees.Compte(); ++i) t += (i > 1 ? "," : "") + Texte(*donnees.Item(i));
        return t + ")";
    }
    if (donnees.Type() == typeSInt32) return std::to_string(Entier(donnees));
    if (donnees.Type() == typeNull) return "null";
    if (donnees.Type() == typeObjectSpecifier) {
        std::string chemin;
        try {
            Resous(donnees, chemin);
        } catch (OSErr) {
            // A property the tree does not hold (the application's
            // selection): its container's path and its code.
            try {
                if (Code(Champ(donnees, keyAEKeyForm)) != formPropertyID) return "?";
                chemin.clear();
                Resous(Champ(donnees, keyAEContainer), chemin);
                return chemin + "." + NomCode(Code(Champ(donnees, keyAEKeyData)));
            } catch (OSErr) {
                return "?";
            }
        }
        return chemin;
    }
    return Utf8(donnees);
}

// Replaces characters a to b of an object's text.
void RemplaceTexte(DescripteurAE& noeud, long a, long b, const DescripteurAE& donnees)
{
    std::u16string t = TexteDe(noeud);
    std::u16string nouveau;
    try {
        nouveau = hote_factice::Texte(donnees);
    } catch (OSErr) {
        throw errAENoSuchObject;
    }
    const long n = static_cast<long>(t.size());
    const long d = std::clamp(a - 1, 0L, n), f = std::clamp(b, d, n);
    t.replace(static_cast<std::size_t>(d), static_cast<std::size_t>(f - d), nouveau);
    noeud.MetsParametre(gProprieteTexte, Unicode(t));
}

OSErr Setd(const DescripteurAE& e)
{
    const DescripteurAE& spec = Champ(e, keyDirectObject);
    const DescripteurAE& donnees = Champ(e, C("data"));
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    std::string chemin;
    if (Code(Champ(spec, keyAEKeyForm)) != formPropertyID) {
        // A character range of a text: those characters replaced.
        const Cible c = Resous(spec, chemin);
        if (c.tous) throw errAENoSuchObject;
        if (c.debut == 0) {
            RemplaceTexte(*c.noeuds[0], 1, static_cast<long>(TexteDe(*c.noeuds[0]).size()), donnees);
        } else {
            RemplaceTexte(*c.noeuds[0], c.debut, c.fin, donnees);
        }
        gJournal += "setd " + chemin + " " + Utf8(donnees) + "\n";
        return noErr;
    }
    const Cible c = Resous(Champ(spec, keyAEContainer), chemin);
    const OSType propriete = Code(Champ(spec, keyAEKeyData));
    if (c.tous) throw errAENoSuchObject;
    if (propriete == C("pacd")) {
        // The active document: it must be one the program has.
        std::string nom;
        Resous(donnees, nom);
    }
    if (c.debut != 0) {
        if (propriete != gProprieteTexte) throw errAENoSuchObject;
        RemplaceTexte(*c.noeuds[0], c.debut, c.fin, donnees);
    } else if (propriete == gProprieteTexte && c.noeuds[0]->Parametre(gProprieteTexte) != nullptr &&
               donnees.Type() != typeObjectSpecifier) {
        RemplaceTexte(*c.noeuds[0], 1, static_cast<long>(TexteDe(*c.noeuds[0]).size()), donnees);
    } else {
        c.noeuds[0]->MetsParametre(propriete, donnees);
    }
    gJournal += "setd " + chemin + " " + NomCode(propriete) + " " + Texte(donnees) + "\n";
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
        const Cible c = Resous(Champ(e, keyDirectObject), chemin);
        const OSType sorte = Code(Champ(e, C("kocl")));
        if (c.tous) throw errAENoSuchObject;
        if (c.debut != 0 || (sorte == C("cha ") && Item(*c.noeuds[0], C("cha ")) == nullptr)) {
            // The characters of a text.
            const std::u16string t = TexteDe(*c.noeuds[0]);
            const long n =
                c.debut != 0 ? static_cast<long>(Morceau(t, c.debut, c.fin).size()) : static_cast<long>(t.size());
            r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(n)));
            return noErr;
        }
        const DescripteurAE* liste = Item(*c.noeuds[0], sorte);
        r.MetsParametre(
            keyDirectObject,
            DescripteurAE::Entier32(liste != nullptr && liste->EstListe() ? static_cast<int32_t>(liste->Compte()) : 0));
        return noErr;
    }
    if (classe == C("AiTX") && id == C("pTR0")) {
        // The drawing program's selection of a text range: the story
        // holding it keeps it as its selection.
        std::string chemin;
        const DescripteurAE& direct = Champ(e, keyDirectObject);
        const Cible c = Resous(direct, chemin);
        if (c.tous) throw errAENoSuchObject;
        c.noeuds[0]->MetsParametre(C("sele"), direct);
    }
    // The selecting, showing and redrawing events: a journal line.
    std::string ligne = NomCode(id);
    const DescripteurAE* direct = e.Parametre(keyDirectObject);
    if (direct != nullptr) {
        const std::string objet = Texte(*direct);
        // An object it does not have (a closed document).
        if (objet == "?") throw errAENoSuchObject;
        ligne += " " + objet;
    }
    gJournal += ligne + "\n";
    return noErr;
}

}  // namespace

int main()
{
    OSType signature = 0;
    ProcessusAE::Signature(getpid(), signature);
    hote_factice::Installe(C("core"), {"getd", "setd", "cnte"}, Traite);
    hote_factice::Installe(C("Test"), {"etat", "jrnl", "cpte"}, Traite);
    hote_factice::Installe(C("misc"), {"mvis"}, Traite);
    if (signature == C("ART5")) {
        gProprieteTexte = C("pCNT");
        hote_factice::Installe(C("AiTX"), {"pTR0"}, Traite);
        hote_factice::Installe(C("ART5"), {"REFR"}, Traite);
    } else if (signature == C("XPR3")) {
        gProprieteTexte = C("pcnt");
    } else {
        // The layout program and the copy editor.
        hote_factice::Installe(C("K2  "), {"selt", "eShw"}, Traite);
        hote_factice::Installe(C("TeXT"), {"shtx"}, Traite);
    }
    return hote_factice::Sers("mise-en-page");
}
