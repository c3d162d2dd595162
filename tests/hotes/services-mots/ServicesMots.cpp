// A fake host of the word-services suite, for the tests that talk to
// another process. Its arguments: its signature ("BOBO", "MiKe", "NISI",
// "CSOm" or another; the tests also put it in its bundle) and its version
// as four bytes in hexadecimal ("05020000"), answered as the application's
// 'vers'.
//
// It holds documents, each with a name and a text, and a window of the same
// name ('cwin', for the hosts that name their windows). It answers:
// - core getd of a document (its text), of its 'ctxt', of a character
//   ('cha ' N, negative from the end) or a range of them (bounds 'cha ',
//   negative from the end, the empty range allowed), as 'TEXT'; of the
//   'pnam' of a document or a window; of the application's 'vers'; of the
//   'eBod' (its body) of the application's message 'euMS' 1, when the
//   test gave one (no message otherwise: -1728). A document named "Image"
//   gives no text: -1701;
// - core cnte of the characters of a document or a range;
// - core setd of a range (its text replaced), of a range's 'pBgH' and of a
//   document's 'sele' (the selection replaced);
// - misc slct of a range, or of a document by name (-1728 when none);
//   misc dosc (a script by name); misc actv.
// Every setd, slct and dosc writes a line to its journal: "setd I J TEXT"
// (the range's bounds as sent: characters from 1, or negative from the
// end), "pBgH I J", "sele TEXT", "slct I J", "slct docu NAME",
// "dosc SCRIPT".
//
// Its test events (class 'Test'): 'etat' sets the documents ('noms', 'txts':
// lists of UTF-8 names and texts) and the selection ('seld', 'self', from
// 1), the message's body ('corp', UTF-8; none without it) and empties the
// journal; 'jrnl' answers the journal; 'text' the text
// of the document named by 'pnam' (UTF-8); 'lanc' sends the batch ('WSrv'
// 'Btch', without waiting) to the process of 'dest' (a process serial
// number), its direct parameter the list of the documents named by 'noms'
// (or, with 'uniq', that one document's specifier alone).
//
// It opens its event port, writes "pret" and a line feed on its standard
// output, and serves events until killed.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/appleevents/CoercionsAE.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "platform/appleevents/EnvoiAE.h"
#include "tests/hotes/LectureDescripteurs.h"
#include "tests/hotes/ServeurFactice.h"

using namespace plat;

namespace {

constexpr OSErr errAENoSuchObject = -1728;

using hote_factice::Code;
using hote_factice::Texte;

constexpr OSType C(const char* t)
{
    return CodeQuatreCar(t);
}

long Entier(const DescripteurAE& d)
{
    return hote_factice::Entier(d, errAENoSuchObject);
}

const DescripteurAE& Champ(const DescripteurAE& spec, OSType cle)
{
    return hote_factice::Champ(spec, cle, errAENoSuchObject);
}

struct Document {
    std::string nom;
    std::u16string texte;
};

std::uint32_t gVersion = 0;
std::vector<Document> gDocuments;
long gSelDebut = 1, gSelFin = 0;
std::string gJournal;
// The body of the application's message 1; no message when not given.
bool gAMessage = false;
std::u16string gCorps;

std::string Utf8(const std::u16string& t)
{
    DescripteurAE d;
    CoercionsAE::DescDeTexte(t, typeUTF8Text, d);
    return std::string(d.Donnees().begin(), d.Donnees().end());
}

void Note(const std::string& ligne)
{
    gJournal += ligne + "\n";
}

struct Objet {
    enum Genre { Application, Document, Fenetre, Texte, Propriete, Message } genre = Application;
    int doc = -1;
    long debut = 1, fin = 0;          // from 1, inclusive
    long brutDebut = 0, brutFin = 0;  // a range's bounds as sent
    OSType propriete = 0;
    std::vector<Objet> parent;
};

int ParNom(const std::string& nom)
{
    for (std::size_t i = 0; i < gDocuments.size(); ++i)
        if (gDocuments[i].nom == nom) return static_cast<int>(i);
    throw errAENoSuchObject;
}

// Character k of a text of n (negative: from the end), from 1.
long Caractere(long k, long n)
{
    return k < 0 ? n + 1 + k : k;
}

Objet Resous(const DescripteurAE& spec)
{
    if (spec.Type() == typeNull) return Objet{};
    if (spec.Type() != typeObjectSpecifier) throw errAENoSuchObject;
    const OSType want = Code(Champ(spec, keyAEDesiredClass));
    const OSType forme = Code(Champ(spec, keyAEKeyForm));
    const DescripteurAE& cle = Champ(spec, keyAEKeyData);
    Objet conteneur = Resous(Champ(spec, keyAEContainer));
    if (forme == formPropertyID) {
        Objet p;
        p.genre = Objet::Propriete;
        p.propriete = Code(cle);
        p.parent.push_back(conteneur);
        return p;
    }
    if (want == C("euMS")) {
        if (conteneur.genre != Objet::Application || !gAMessage || forme != formAbsolutePosition || Entier(cle) != 1)
            throw errAENoSuchObject;
        Objet m;
        m.genre = Objet::Message;
        return m;
    }
    if (want == C("docu") || want == C("cwin")) {
        if (conteneur.genre != Objet::Application) throw errAENoSuchObject;
        Objet o;
        o.genre = want == C("docu") ? Objet::Document : Objet::Fenetre;
        if (forme == formName) {
            o.doc = ParNom(Utf8(Texte(cle)));
        } else {
            long i = Entier(cle);
            if (i < 1 || i > static_cast<long>(gDocuments.size())) throw errAENoSuchObject;
            o.doc = static_cast<int>(i - 1);
        }
        return o;
    }
    if (conteneur.genre != Objet::Document && conteneur.genre != Objet::Texte && conteneur.genre != Objet::Fenetre)
        throw errAENoSuchObject;
    const long n = static_cast<long>(gDocuments.at(static_cast<std::size_t>(conteneur.doc)).texte.size());
    Objet t;
    t.genre = Objet::Texte;
    t.doc = conteneur.doc;
    t.debut = 1;
    t.fin = n;
    if (forme == formRange) {
        Objet a = Resous(Champ(cle, keyAERangeStart));
        Objet b = Resous(Champ(cle, keyAERangeStop));
        if (a.genre != Objet::Texte || b.genre != Objet::Texte) throw errAENoSuchObject;
        t.debut = a.debut;
        t.fin = b.fin;
        t.brutDebut = a.brutDebut;
        t.brutFin = b.brutFin;
        if (t.fin < t.debut - 1 || t.debut < 1 || t.fin > n) throw errAENoSuchObject;
        return t;
    }
    if (want == C("ctxt")) return t;
    if (want == C("cha ")) {
        const long k = Caractere(Entier(cle), n);
        // One past the end stands for the insertion point at the end.
        if (k < 1 || k > n + 1) throw errAENoSuchObject;
        t.debut = t.fin = k;
        t.brutDebut = t.brutFin = Entier(cle);
        return t;
    }
    throw errAENoSuchObject;
}

std::u16string TexteDe(const Objet& o)
{
    const Document& d = gDocuments.at(static_cast<std::size_t>(o.doc));
    if (d.nom == "Image") throw static_cast<OSErr>(-1701);
    if (o.genre != Objet::Texte) return d.texte;
    if (o.fin < o.debut) return u"";
    return d.texte.substr(static_cast<std::size_t>(o.debut - 1), static_cast<std::size_t>(o.fin - o.debut + 1));
}

DescripteurAE DescTexte(const std::u16string& t)
{
    DescripteurAE d;
    CoercionsAE::DescDeTexte(t, typeChar, d);
    return d;
}

DescripteurAE Version()
{
    std::vector<uint8_t> v = {static_cast<uint8_t>(gVersion >> 24),
                              static_cast<uint8_t>(gVersion >> 16),
                              static_cast<uint8_t>(gVersion >> 8),
                              static_cast<uint8_t>(gVersion),
                              0,
                              0,
                              1,
                              '1',
                              1,
                              '1'};
    return DescripteurAE(typeVersion, std::move(v));
}

std::string Plage(const Objet& o)
{
    return std::to_string(o.brutDebut) + " " + std::to_string(o.brutFin);
}

OSErr Traite(const DescripteurAE& e, DescripteurAE& r)
{
    const OSType classe = e.ClasseEvenement(), id = e.IdEvenement();
    if (classe == C("Test")) {
        if (id == C("etat")) {
            gDocuments.clear();
            const DescripteurAE& noms = Champ(e, C("noms"));
            const DescripteurAE& txts = Champ(e, C("txts"));
            for (long i = 1; i <= noms.Compte(); ++i)
                gDocuments.push_back({Utf8(Texte(*noms.Item(i))), Texte(*txts.Item(i))});
            gSelDebut = e.Parametre(C("seld")) != nullptr ? Entier(*e.Parametre(C("seld"))) : 1;
            gSelFin = e.Parametre(C("self")) != nullptr ? Entier(*e.Parametre(C("self"))) : 0;
            gAMessage = e.Parametre(C("corp")) != nullptr;
            gCorps = gAMessage ? Texte(*e.Parametre(C("corp"))) : std::u16string();
            gJournal.clear();
        } else if (id == C("jrnl")) {
            r.MetsParametre(keyDirectObject, DescripteurAE::Texte(typeUTF8Text, gJournal));
        } else if (id == C("text")) {
            const int i = ParNom(Utf8(Texte(Champ(e, C("pnam")))));
            r.MetsParametre(keyDirectObject,
                            DescripteurAE::Texte(typeUTF8Text, Utf8(gDocuments[static_cast<std::size_t>(i)].texte)));
        } else if (id == C("lanc")) {
            DescripteurAE cible;
            if (CoercionsAE::Coerce(Champ(e, C("dest")), typeProcessSerialNumber, cible) != noErr)
                throw errAECoercionFail;
            cible = DescripteurAE(typeProcessSerialNumber, cible.Donnees());
            DescripteurAE lot = DescripteurAE::Liste();
            const DescripteurAE& noms = Champ(e, C("noms"));
            DescripteurAE seul;
            for (long i = 1; i <= noms.Compte(); ++i) {
                DescripteurAE nom = DescripteurAE::Texte(typeChar, Utf8(Texte(*noms.Item(i))));
                DescripteurAE spec = DesignateursAE::CreeSpecObjet(C("docu"), DescripteurAE(), formName, nom);
                lot.MetsItem(0, spec);
                seul = spec;
            }
            DescripteurAE btch = DescripteurAE::Evenement(C("WSrv"), C("Btch"), cible);
            btch.MetsParametre(keyDirectObject, e.Parametre(C("uniq")) != nullptr ? seul : lot);
            const OSErr err = EnvoiAE::Envoie(btch, nullptr, kAENoReply | kAENeverInteract, 600);
            if (err != noErr) return err;
        }
        return noErr;
    }
    const DescripteurAE& direct = Champ(e, keyDirectObject);
    if (classe == C("core") && id == C("getd")) {
        const Objet o = Resous(direct);
        if (o.genre == Objet::Propriete) {
            const Objet& p = o.parent.at(0);
            if (p.genre == Objet::Application && o.propriete == C("vers")) {
                r.MetsParametre(keyDirectObject, Version());
            } else if ((p.genre == Objet::Document || p.genre == Objet::Fenetre) && o.propriete == C("pnam")) {
                r.MetsParametre(keyDirectObject,
                                DescripteurAE::Texte(typeChar, gDocuments.at(static_cast<std::size_t>(p.doc)).nom));
            } else if (p.genre == Objet::Message && o.propriete == C("eBod")) {
                r.MetsParametre(keyDirectObject, DescTexte(gCorps));
            } else {
                throw errAENoSuchObject;
            }
        } else if (o.genre == Objet::Document || o.genre == Objet::Texte || o.genre == Objet::Fenetre) {
            r.MetsParametre(keyDirectObject, DescTexte(TexteDe(o)));
        } else {
            throw errAENoSuchObject;
        }
    } else if (classe == C("core") && id == C("cnte")) {
        const Objet o = Resous(direct);
        if (o.genre != Objet::Document && o.genre != Objet::Texte) throw errAENoSuchObject;
        r.MetsParametre(keyDirectObject, DescripteurAE::Entier32(static_cast<int32_t>(TexteDe(o).size())));
    } else if (classe == C("core") && id == C("setd")) {
        const Objet o = Resous(direct);
        const DescripteurAE& data = Champ(e, C("data"));
        if (o.genre == Objet::Texte) {
            Document& d = gDocuments.at(static_cast<std::size_t>(o.doc));
            const std::u16string t = Texte(data);
            d.texte.replace(static_cast<std::size_t>(o.debut - 1), static_cast<std::size_t>(o.fin - o.debut + 1), t);
            Note("setd " + Plage(o) + " " + Utf8(t));
        } else if (o.genre == Objet::Propriete && o.propriete == C("pBgH") && o.parent.at(0).genre == Objet::Texte) {
            Note("pBgH " + Plage(o.parent.at(0)));
        } else if (o.genre == Objet::Propriete && o.propriete == C("sele") && o.parent.at(0).genre == Objet::Document) {
            Document& d = gDocuments.at(static_cast<std::size_t>(o.parent.at(0).doc));
            const std::u16string t = Texte(data);
            if (gSelDebut < 1 || gSelFin > static_cast<long>(d.texte.size()) || gSelFin < gSelDebut - 1)
                throw errAENoSuchObject;
            d.texte.replace(static_cast<std::size_t>(gSelDebut - 1), static_cast<std::size_t>(gSelFin - gSelDebut + 1),
                            t);
            gSelFin = gSelDebut + static_cast<long>(t.size()) - 1;
            Note("sele " + Utf8(t));
        } else {
            throw errAENoSuchObject;
        }
    } else if (classe == C("misc") && id == C("slct")) {
        const Objet o = Resous(direct);
        if (o.genre == Objet::Texte) {
            gSelDebut = o.debut;
            gSelFin = o.fin;
            Note("slct " + Plage(o));
        } else if (o.genre == Objet::Document) {
            Note("slct docu " + gDocuments.at(static_cast<std::size_t>(o.doc)).nom);
        } else {
            throw errAENoSuchObject;
        }
    } else if (classe == C("misc") && id == C("dosc")) {
        Note("dosc " + Utf8(Texte(direct)));
    } else if (classe == C("misc") && id == C("actv")) {
        // In front already.
    } else {
        return errAEEventNotHandled;
    }
    return noErr;
}

}  // namespace

int main(int argc, char** argv)
{
    gVersion = argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 16)) : 0;
    for (const char* classe : {"core", "misc", "Test"})
        hote_factice::Installe(
            C(classe), {"getd", "setd", "cnte", "slct", "dosc", "actv", "etat", "jrnl", "text", "lanc"}, Traite);
    return hote_factice::Sers("services-mots");
}
