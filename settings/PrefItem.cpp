/*
 * Moves settings between the user defaults, the members bound to the descriptors, the window's
 * values and a separate _Reglages block. The walks go down the groups recursively and meet at two
 * converters, LisItemPtr for value to memory and DonneValeurPtr for memory to value, so a kind has
 * to be handled in both. Reading the defaults stops at the first refused value, whereas reading
 * the window goes on past it. The encyclopedia access bypasses the converters when read or stored:
 * it has its own record in the protected domain, reached through the context.
 */
#include "settings/PrefItem.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <set>

#include "base/containers/ListeTDePtr.h"
#include "base/containers/ObjetNumerique.h"
#include "base/text/UniChaine.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "settings/PoliceEtCouleur.h"
#include "settings/Prefs.h"

using plat::ValeurPref;

namespace {

// The integer value of a string as a number reader takes it: leading blanks,
// a sign, then digits up to the first other character; 0 without a digit.
// Saturates at the 64-bit limits.
long long EntierDeChaine(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negatif = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negatif = s[i++] == '-';
    unsigned long long v = 0;
    // The negative limit is one larger, since -9223372036854775808 is a valid 64-bit value while
    // its positive counterpart is not.
    const unsigned long long limite = negatif ? 9223372036854775808ULL : 9223372036854775807ULL;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        const unsigned d = static_cast<unsigned>(s[i] - '0');
        // The test comes before the multiplication, so v cannot wrap. With the positive limit and
        // v at 922337203685477580, a digit 7 gives exactly the limit and a digit 8 saturates; once
        // saturated, v stays there for the remaining digits.
        v = v > (limite - d) / 10 ? limite : v * 10 + d;
    }
    // The magnitude 9223372036854775808 does not fit a long long, so it cannot be converted first
    // and negated afterwards.
    if (negatif) return v == 9223372036854775808ULL ? LLONG_MIN : -static_cast<long long>(v);
    return static_cast<long long>(v);
}

std::string VersUtf8(const char* macRoman, int taille)
{
    // The length is bounded by the buffer size, so a buffer filled to its last byte without a NUL
    // is not read past its end.
    const std::size_t n = strnlen(macRoman, static_cast<std::size_t>(taille));
    if (n == 0) return std::string();
    UniChaine u(macRoman, UniChaine::kCodageMacRoman, static_cast<int>(n));
    return u.PreteCString(UniChaine::kCodageUTF8);
}

std::string VersUtf8(const UniChaine& u)
{
    return u.EstVide() ? std::string() : std::string(u.PreteCString(UniChaine::kCodageUTF8));
}

UniChaine DeUtf8(const std::string& s)
{
    return UniChaine(s.c_str(), UniChaine::kCodageUTF8, static_cast<int>(s.size()));
}

}  // namespace

// Shifts a member's address from one _Reglages block (base) to the same offset in another (cible).
// Null in its place means the member itself.
struct PrefItem::Deplacement {
    const char* base;
    char* cible;
};

PrefItem::PrefItem(std::string c, void* p, std::uint8_t type, int octets, int taille)
    : cle(std::move(c)), ptr(p), nbOctet(octets), tailleTableau(taille), typeDeDonnees(type)
{}

std::unique_ptr<PrefItem> PrefItem::Groupe(std::string c, Items fils)
{
    return AvecFils(std::move(c), nullptr, kGroupe, std::move(fils));
}

std::unique_ptr<PrefItem> PrefItem::AvecFils(std::string c, void* p, std::uint8_t type, Items fils)
{
    auto item = std::make_unique<PrefItem>(std::move(c), p, type);
    for (auto& f : fils) item->AjouteFils(std::move(f));
    return item;
}

// The part added here must not be null: AjouteFils would drop it, and a list without exactly one
// part is refused on reading and gives nothing on writing.
std::unique_ptr<PrefItem> PrefItem::AvecElement(std::string c, void* p, std::uint8_t type,
                                                std::unique_ptr<PrefItem> element)
{
    auto item = std::make_unique<PrefItem>(std::move(c), p, type);
    item->AjouteFils(std::move(element));
    return item;
}

std::unique_ptr<PrefItem> PrefItem::Valeur(std::string c, void* p, std::uint8_t type, int octets, int taille)
{
    return std::make_unique<PrefItem>(std::move(c), p, type, octets, taille);
}

void PrefItem::AjouteFils(std::unique_ptr<PrefItem> fils)
{
    // The first part with a key wins; a later one is destroyed when fils goes out of scope.
    if (fils == nullptr || DonneFils(fils->cle) != nullptr) return;
    itemsFils.push_back(std::move(fils));
}

const PrefItem* PrefItem::DonneFils(const std::string& cleFils) const
{
    for (const auto& f : itemsFils)
        if (f->cle == cleFils) return f.get();
    return nullptr;
}

std::string PrefItem::CheminCle(const std::string& prefixe) const
{
    // Key "b" under prefix "a" gives "a_b"; with an empty prefix it stays "b".
    return prefixe.empty() ? cle : prefixe + "_" + cle;
}

// ---- Reading

bool PrefItem::LisItem(const ValeurPref* valeur, ContextePrefItems& contexte)
{
    // Tested before the null check, because this kind stores nothing in the ordinary domain and so
    // normally arrives here with no value.
    if (typeDeDonnees == kAccesWikipedia) return LisAccesProtege(contexte);
    // A key that is not stored leaves the member at its current value and counts as success, so
    // the walk goes on.
    if (valeur == nullptr) return true;
    if (typeDeDonnees == kGroupe) {
        if (!valeur->EstDictionnaire()) return false;
        // Parts read before a failure keep their new values; nothing is rolled back.
        for (auto& f : itemsFils)
            if (!f->LisItem(valeur->Cherche(f->cle), contexte)) return false;
        return true;
    }
    if (tailleTableau <= 0) return LisItemPtr(ptr, valeur);
    // The length is checked before any element is written: three stored elements for a
    // tailleTableau of 4 leave the whole array unchanged. A wrong kind found later leaves the
    // elements before it already written.
    if (!valeur->EstTableau() || valeur->DonneTableau().size() != static_cast<std::size_t>(tailleTableau)) return false;
    const auto& elements = valeur->DonneTableau();
    for (int i = 0; i < tailleTableau; ++i)
        if (!LisItemPtr(static_cast<char*>(ptr) + i * Pas(), &elements[i])) return false;
    return true;
}

// Converts one value according to the item's kind, ignoring tailleTableau: the callers step
// through fixed arrays themselves. The destination must really have the type that the kind
// implies, since it is cast without a check.
bool PrefItem::LisItemPtr(void* destination, const ValeurPref* valeur, bool creeDest) const
{
    if (destination == nullptr) return false;
    if (valeur == nullptr) {
        // LisItem returns earlier on a missing value, so among the walks it is DepuisVue that gets
        // here. A text without a value in the window becomes empty, while the other kinds keep
        // what they had.
        if (typeDeDonnees == kTexte && nbOctet > 0) static_cast<char*>(destination)[0] = '\0';
        return true;
    }
    switch (typeDeDonnees) {
        case kDrapeau:
            if (!valeur->EstNombre()) return false;
            *static_cast<std::uint8_t*>(destination) = valeur->DonneBooleen() ? 1 : 0;
            return true;
        case kEntier: {
            long long n = 0;
            if (valeur->EstNombre())
                n = valeur->DonneEntier();
            else if (valeur->EstChaine())
                n = EntierDeChaine(valeur->DonneChaine());
            else
                return false;
            // Narrowing keeps the low bytes without a range check: 300 read into one byte becomes
            // 44.
            switch (nbOctet) {
                case 1: *static_cast<std::uint8_t*>(destination) = static_cast<std::uint8_t>(n); break;
                case 2: {
                    const auto v = static_cast<std::int16_t>(n);
                    // Copied bytewise, so the destination needs no particular alignment.
                    std::memcpy(destination, &v, 2);
                    break;
                }
                case 4: {
                    const auto v = static_cast<std::int32_t>(n);
                    std::memcpy(destination, &v, 4);
                    break;
                }
                case 8: std::memcpy(destination, &n, 8); break;
                default: break;
            }
            return true;
        }
        case kTexte: {
            if (!valeur->EstChaine()) return false;
            if (nbOctet <= 0) return true;
            char* texte = static_cast<char*>(destination);
            // The whole buffer is cleared first, so nothing of a longer previous text remains
            // behind the new one.
            std::memset(texte, 0, static_cast<std::size_t>(nbOctet));
            if (!valeur->DonneChaine().empty())
                DeUtf8(valeur->DonneChaine())
                    .PreteCString(UniChaine::kCodageMacRoman, static_cast<unsigned>(nbOctet), texte);
            // The last byte is reserved for the NUL even if the conversion filled the buffer: with
            // nbOctet 16, at most 15 bytes of text remain.
            texte[nbOctet - 1] = '\0';
            return true;
        }
        case kPolice: {
            Police police;
            if (!valeur->EstDonnees()) return false;
            // Data that does not decode as a font leaves the member unchanged and still succeeds,
            // so one bad archive does not stop the walk; a value that is not data at all does.
            if (DesarchivePolice(valeur->DonneDonnees(), police)) *static_cast<Police*>(destination) = police;
            return true;
        }
        case kCouleur: {
            CouleurRVBA couleur;
            if (!valeur->EstDonnees()) return false;
            // Same rule as for the font: an archive that does not decode is passed over without a
            // failure.
            if (DesarchiveCouleur(valeur->DonneDonnees(), couleur)) *static_cast<CouleurRVBA*>(destination) = couleur;
            return true;
        }
        case kUniChaine:
            if (!valeur->EstChaine()) return false;
            // With creeDest the new object is handed to the caller, here the enclosing list.
            // Otherwise the existing object is assigned in place and its address stays valid.
            if (creeDest)
                *static_cast<bdx::Objet**>(destination) = new UniChaine(DeUtf8(valeur->DonneChaine()));
            else
                *static_cast<UniChaine*>(destination) = DeUtf8(valeur->DonneChaine());
            return true;
        case kListe: {
            // The single part describes the elements. It has to be a kind that creeDest allocates,
            // because each element is read into an object pointer.
            if (!valeur->EstTableau() || itemsFils.size() != 1) return false;
            const auto& elements = valeur->DonneTableau();
            bdx::ListeTDePtr* liste = nullptr;
            if (creeDest) {
                // The new list is stored in the destination before its elements are read, so the
                // caller can still reach and delete it if one of them fails.
                liste = new bdx::ListeTDePtr(elements.size());
                *static_cast<bdx::Objet**>(destination) = liste;
            } else {
                liste = static_cast<bdx::ListeTDePtr*>(destination);
                // Emptied before the elements are read, so a failure part way leaves the list with
                // only the elements read so far.
                liste->EnleveTout();
            }
            const PrefItem& element = *itemsFils.front();
            for (const ValeurPref& e : elements) {
                const ValeurPref* objet = &e;
                if (element.typeDeDonnees != kTable) {
                    // An element without the "objet" key is skipped rather than refused, so the
                    // list can come out shorter than the stored array.
                    objet = e.Cherche("objet");
                    if (objet == nullptr) continue;
                }
                bdx::Objet* nouveau = nullptr;
                if (!element.LisItemPtr(&nouveau, objet, true)) {
                    // Only a nested list can be non-null after a failure, since the other created
                    // kinds check the value before allocating. It may already hold elements, hence
                    // the emptying before the delete.
                    if (nouveau != nullptr) nouveau->EnleveTout();
                    delete nouveau;
                    return false;
                }
                if (nouveau != nullptr) liste->AjouteFin(nouveau);
            }
            return true;
        }
        case kNombre: {
            if (!valeur->EstNombre()) return false;
            // Only the low 32 bits of the stored number are kept.
            const auto n = static_cast<std::int32_t>(valeur->DonneEntier());
            if (creeDest)
                *static_cast<bdx::Objet**>(destination) = new bdx::ObjetNumerique(n);
            else
                static_cast<bdx::ObjetNumerique*>(destination)->MetsValeur(n);
            return true;
        }
        case kEnsemble: {
            if (!valeur->EstTableau()) return false;
            auto& ensemble = *static_cast<std::set<int>*>(destination);
            ensemble.clear();
            // Entries that are not numbers are skipped without a failure, and duplicates merge: 3,
            // "x", 1, 3 gives the set 1, 3.
            for (const ValeurPref& e : valeur->DonneTableau())
                if (e.EstNombre()) ensemble.insert(static_cast<int>(e.DonneEntier()));
            return true;
        }
        case kVecteur: {
            if (!valeur->EstTableau()) return false;
            auto& vecteur = *static_cast<std::vector<std::uint32_t>*>(destination);
            vecteur.clear();
            // Order and duplicates are kept here. The cast is modulo 2^32, so a stored -1 becomes
            // 4294967295.
            for (const ValeurPref& e : valeur->DonneTableau())
                if (e.EstNombre()) vecteur.push_back(static_cast<std::uint32_t>(e.DonneEntier()));
            return true;
        }
        default: return false;
    }
}

// Looks up each top-level key and stops at the first item that refuses its value; the items before
// it stay updated and those after it keep their current values.
bool PrefItem::LisPrefs(Items& items, ContextePrefItems& contexte)
{
    if (contexte.preferences == nullptr) return false;
    for (auto& item : items)
        if (!item->LisItem(contexte.preferences->Donne(item->cle), contexte)) return false;
    return true;
}

// ---- Writing

ValeurPref PrefItem::DonneValeur(ContextePrefItems& contexte, bool niveauSuperieur) const
{
    // Asking for this kind's value has a side effect: the protected record is written if needed.
    // The returned nothing keeps the access out of the ordinary domain.
    if (typeDeDonnees == kAccesWikipedia) {
        EcrisAccesProtege(contexte);
        return ValeurPref();
    }
    if (typeDeDonnees == kGroupe) {
        ValeurPref dictionnaire = ValeurPref::DeDictionnaire();
        // Only a top-level key exists in the domain itself, so only there can the stored
        // dictionary be the starting point. A nested group is rebuilt from its parts alone.
        if (niveauSuperieur && contexte.preferences != nullptr) {
            const ValeurPref* stocke = contexte.preferences->DonneValeurUtilisateur(cle);
            if (stocke != nullptr && stocke->EstDictionnaire()) dictionnaire = *stocke;
        }
        for (const auto& f : itemsFils) {
            ValeurPref v = f->DonneValeur(contexte, false);
            // A part that gives nothing adds no entry; in a top-level group, an entry already
            // stored under its key stays.
            if (!v.EstRien()) dictionnaire.ModifieDictionnaire()[f->cle] = std::move(v);
        }
        return dictionnaire;
    }
    if (tailleTableau <= 0) return DonneValeurPtr(ptr);
    ValeurPref::Tableau elements;
    for (int i = 0; i < tailleTableau; ++i) {
        ValeurPref v = DonneValeurPtr(static_cast<const char*>(ptr) + i * Pas());
        // The 0 holds the place of an element without a value, because LisItem refuses an array
        // whose length differs from tailleTableau.
        elements.push_back(v.EstRien() ? ValeurPref::Entier(0) : std::move(v));
    }
    return ValeurPref::DeTableau(std::move(elements));
}

// The reverse of LisItemPtr. A result of nothing means that there is no value to store: a null
// source, an undefined font or colour, or a kind or size that is not handled.
ValeurPref PrefItem::DonneValeurPtr(const void* source) const
{
    if (source == nullptr) return ValeurPref();
    switch (typeDeDonnees) {
        case kDrapeau: return ValeurPref::Booleen(*static_cast<const std::uint8_t*>(source) != 0);
        case kEntier:
            switch (nbOctet) {
                // One byte is read as unsigned and the larger sizes as signed: a byte of 0xFF
                // gives 255, while two bytes of 0xFF give -1.
                case 1: return ValeurPref::Entier(*static_cast<const std::uint8_t*>(source));
                case 2: {
                    std::int16_t v;
                    std::memcpy(&v, source, 2);
                    return ValeurPref::Entier(v);
                }
                case 4: {
                    std::int32_t v;
                    std::memcpy(&v, source, 4);
                    return ValeurPref::Entier(v);
                }
                case 8: {
                    std::int64_t v;
                    std::memcpy(&v, source, 8);
                    return ValeurPref::Entier(v);
                }
                default: return ValeurPref();
            }
        case kTexte: return ValeurPref::Chaine(VersUtf8(static_cast<const char*>(source), nbOctet));
        case kPolice: {
            const auto& police = *static_cast<const Police*>(source);
            // An undefined font gives nothing instead of an archive with an empty name, which
            // DesarchivePolice would refuse.
            return police.EstDefinie() ? ValeurPref::Donnees(ArchivePolice(police)) : ValeurPref();
        }
        case kCouleur: {
            const auto& couleur = *static_cast<const CouleurRVBA*>(source);
            return couleur.definie ? ValeurPref::Donnees(ArchiveCouleur(couleur)) : ValeurPref();
        }
        case kUniChaine: return ValeurPref::Chaine(VersUtf8(*static_cast<const UniChaine*>(source)));
        case kListe: {
            if (itemsFils.size() != 1) return ValeurPref();
            const auto& liste = *static_cast<const bdx::ListeTDePtr*>(source);
            const PrefItem& element = *itemsFils.front();
            ValeurPref::Tableau elements;
            for (unsigned long i = 0; i < liste.DonneTaille(); ++i) {
                ValeurPref v = element.DonneValeurPtr(liste[i]);
                // Elements without a value are left out, so the stored array can be shorter than
                // the list.
                if (v.EstRien()) continue;
                if (element.typeDeDonnees == kTable)
                    elements.push_back(std::move(v));
                else
                    elements.push_back(ValeurPref::DeDictionnaire({{"objet", std::move(v)}}));
            }
            return ValeurPref::DeTableau(std::move(elements));
        }
        case kNombre: return ValeurPref::Entier(static_cast<const bdx::ObjetNumerique*>(source)->DonneValeur());
        case kEnsemble: {
            ValeurPref::Tableau elements;
            for (int n : *static_cast<const std::set<int>*>(source)) elements.push_back(ValeurPref::Entier(n));
            return ValeurPref::DeTableau(std::move(elements));
        }
        case kVecteur: {
            ValeurPref::Tableau elements;
            for (std::uint32_t n : *static_cast<const std::vector<std::uint32_t>*>(source))
                elements.push_back(ValeurPref::Entier(n));
            return ValeurPref::DeTableau(std::move(elements));
        }
        default: return ValeurPref();
    }
}

bool PrefItem::EcrisPrefs(const Items& items, ContextePrefItems& contexte)
{
    if (contexte.preferences == nullptr) return false;
    // The value is computed before Mets replaces the stored one, which a top-level group relies on
    // to merge with its stored dictionary. The save happens once, after the last item, and its
    // result is the one returned.
    for (const auto& item : items) contexte.preferences->Mets(item->cle, item->DonneValeur(contexte));
    return contexte.preferences->Synchronise();
}

// ---- The encyclopedia access

bool PrefItem::LisAccesProtege(ContextePrefItems& contexte)
{
    auto& acces = *static_cast<_AccesWikipedia*>(ptr);
    // Both fields start at 0, so the early exits below, for no domain, no login name or a record
    // of the wrong kind, leave the access denied.
    acces.accesPermis = 0;
    acces.filtrerContenuAdulte = 0;
    if (contexte.domaineProtege == nullptr) return true;
    contexte.domaineProtege->Synchronise();
    if (contexte.nomUtilisateur.empty()) return true;
    const ValeurPref* valeur = contexte.domaineProtege->Donne(contexte.nomUtilisateur);
    if (valeur == nullptr) {
        // A user without any record is allowed access, with the filter off. A record that exists
        // but lacks the permission key gives 0 instead.
        acces.accesPermis = 1;
        return true;
    }
    if (!valeur->EstDictionnaire()) return true;
    const ValeurPref* permis = valeur->Cherche("wikipediaAccesPermis");
    const ValeurPref* filtre = valeur->Cherche("wikipediaFiltrerContenuAdulte");
    acces.accesPermis = permis != nullptr ? static_cast<std::uint8_t>(permis->DonneEntier()) : 0;
    acces.filtrerContenuAdulte = filtre != nullptr ? static_cast<std::uint8_t>(filtre->DonneEntier()) : 0;
    return true;
}

void PrefItem::EcrisAccesProtege(ContextePrefItems& contexte) const
{
    // Without the window, or while its authorisation value is not true, the protected record is
    // left alone.
    if (contexte.valeursFenetre == nullptr || !contexte.valeursFenetre->DonneBooleen("ReglageWikipediaAutorise"))
        return;
    if (contexte.domaineProtege == nullptr || contexte.nomUtilisateur.empty()) return;
    const auto& acces = *static_cast<const _AccesWikipedia*>(ptr);
    _AccesWikipedia stocke;
    // A temporary descriptor reads the record into stocke, so that the comparison does not
    // overwrite the member's new values. LisAccesProtege sets both fields on every path, so stocke
    // needs no initial values.
    PrefItem lecteur(cle, &stocke, kAccesWikipedia);
    lecteur.LisAccesProtege(contexte);
    // The comparison is with the values as read, not with the raw record: for a user without a
    // record, access 1 and filter 0 equal the defaults, and no record is created.
    if (stocke.accesPermis == acces.accesPermis && stocke.filtrerContenuAdulte == acces.filtrerContenuAdulte) return;
    const ValeurPref enregistrement = ValeurPref::DeDictionnaire(
        {{"wikipediaAccesPermis", ValeurPref::Booleen(acces.accesPermis != 0)},
         {"wikipediaFiltrerContenuAdulte", ValeurPref::Booleen(acces.filtrerContenuAdulte != 0)}});
    // The record is written by the privileged writer and not through domaineProtege, which is
    // therefore reread after a successful write.
    if (plat::DonneEcrivainPrivilegie().EcrisDomaineProtege(contexte.domaineProtege->Nom(), contexte.nomUtilisateur,
                                                            enregistrement))
        contexte.domaineProtege->Relis();
}

// ---- The window's values

void* PrefItem::Adresse(const Deplacement* d) const
{
    if (d == nullptr || ptr == nullptr) return ptr;
    const char* p = static_cast<const char*>(ptr);
    // A member outside the base block has no counterpart in the other block; the null result makes
    // the walks skip it. base must therefore be the very block that the tree's pointers refer to.
    if (p < d->base || p >= d->base + sizeof(_Reglages)) return nullptr;
    // A member 24 bytes into base gives the address 24 bytes into cible.
    return d->cible + (p - d->base);
}

void PrefItem::VersVue(const std::string& prefixe, ValeursPreferences& vue, const Deplacement* d) const
{
    const std::string chemin = CheminCle(prefixe);
    // The encyclopedia access is shown through its parts, like a group, each part using its own
    // pointer and kind.
    if (typeDeDonnees == kGroupe || typeDeDonnees == kAccesWikipedia) {
        for (const auto& f : itemsFils) f->VersVue(chemin, vue, d);
        return;
    }
    const void* source = Adresse(d);
    if (source == nullptr) return;
    if (tailleTableau <= 0) {
        vue.MetsSansAvis(chemin, DonneValeurPtr(source));
        return;
    }
    // Each element has its own value under an indexed path, such as "a_b[0]" and "a_b[1]" for key
    // "b" under prefix "a".
    for (int i = 0; i < tailleTableau; ++i)
        vue.MetsSansAvis(chemin + "[" + std::to_string(i) + "]",
                         DonneValeurPtr(static_cast<const char*>(source) + i * Pas()));
}

// The mirror of VersVue, building the same paths. The results of LisItemPtr are ignored: a value
// of the wrong kind leaves its member as it was and the walk continues.
void PrefItem::DepuisVue(const std::string& prefixe, const ValeursPreferences& vue, const Deplacement* d) const
{
    const std::string chemin = CheminCle(prefixe);
    if (typeDeDonnees == kGroupe || typeDeDonnees == kAccesWikipedia) {
        for (const auto& f : itemsFils) f->DepuisVue(chemin, vue, d);
        return;
    }
    void* destination = Adresse(d);
    if (destination == nullptr) return;
    if (tailleTableau <= 0) {
        LisItemPtr(destination, vue.Donne(chemin));
        return;
    }
    for (int i = 0; i < tailleTableau; ++i) {
        const ValeurPref* v = vue.Donne(chemin + "[" + std::to_string(i) + "]");
        // A missing element is skipped, so a text in a fixed array keeps its content, unlike a
        // single text, which is emptied.
        if (v != nullptr) LisItemPtr(static_cast<char*>(destination) + i * Pas(), v);
    }
}

void PrefItem::RempliVue(const std::string& prefixe, ValeursPreferences& vue) const
{
    VersVue(prefixe, vue, nullptr);
}

void PrefItem::RempliDonnees(const std::string& prefixe, const ValeursPreferences& vue,
                             const std::string* cheminCle) const
{
    if (cheminCle != nullptr) {
        const std::string chemin = CheminCle(prefixe);
        if (typeDeDonnees == kGroupe || typeDeDonnees == kAccesWikipedia) {
            // A group is accepted as soon as the path begins with its own path: for "a_b", group
            // "a" passes and all its parts are read again, not just "b". A path shorter than the
            // group's own does not match.
            if (cheminCle->compare(0, chemin.size(), chemin) != 0) return;
        } else if (*cheminCle != chemin) {
            return;
        }
    }
    DepuisVue(prefixe, vue, nullptr);
}

void PrefItem::ReglagesSelonVue(const std::string& prefixe, const ValeursPreferences& vue, const _Reglages* base,
                                _Reglages* cible) const
{
    // base is used only to work out offsets; the values go into cible, and the tree's own members
    // stay untouched.
    const Deplacement d{reinterpret_cast<const char*>(base), reinterpret_cast<char*>(cible)};
    DepuisVue(prefixe, vue, &d);
}

void PrefItem::VueSelonReglages(const std::string& prefixe, ValeursPreferences& vue, const _Reglages* base,
                                const _Reglages* source) const
{
    // The const_cast is there because Deplacement holds a writable target; VersVue only reads
    // through it, so source is not modified.
    const Deplacement d{reinterpret_cast<const char*>(base), const_cast<char*>(reinterpret_cast<const char*>(source))};
    VersVue(prefixe, vue, &d);
}
