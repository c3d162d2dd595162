/*
 * Compares and classifies the records of an etymology, and chooses the French words that link a
 * language name or a prefix to what follows. The comparisons build on each other: words compare by
 * number and masked flags, sources by their words, languages and senses with certainties, and the
 * predicates on a whole etymology walk its sources and its cut. The functions keep no state and
 * change none of their arguments.
 */
#include "dictionaries/EnregistrementsDiacro.h"

namespace diacro {

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

bool EstVoyelle(UniChar c)
{
    // Case and accents are removed first, so that É counts as e; y is taken as a vowel too.
    const UniChaine base = UniChaine(&c, 1).DonneChaineMinusculiseSansAccents();
    if (base.EstVide()) return false;
    switch (base[0]) {
        case u'a':
        case u'e':
        case u'i':
        case u'o':
        case u'u':
        case u'y': return true;
        default: return false;
    }
}

bool CommenceParVoyelle(const UniChaine& t)
{
    return !t.EstVide() && EstVoyelle(t[0]);
}

bool CommenceParH(const UniChaine& t)
{
    return !t.EstVide() && (t[0] == u'h' || t[0] == u'H');
}

bool CommencePar(const UniChaine& t, const char* debut)
{
    return t.CommencePar(U(debut));
}

// The language of etymon i of a source: its own when the source has one per
// etymon, else the single one (null when there is none).
const AvecCertitude<Langue>* LangueDe(const Parrain& p, unsigned long i)
{
    // A single language is shared by all the etymons. With several, the index must match: for 3
    // etymons and 2 languages, the third etymon gets null.
    if (p.langues.DonneTaille() == 0) return nullptr;
    if (p.langues.DonneTaille() == 1) return &p.langues[0];
    return i < p.langues.DonneTaille() ? &p.langues[i] : nullptr;
}

const AvecCertitude<Sens>* SensDe(const Parrain& p, unsigned long i)
{
    if (p.sens.DonneTaille() == 0) return nullptr;
    if (p.sens.DonneTaille() == 1) return &p.sens[0];
    return i < p.sens.DonneTaille() ? &p.sens[i] : nullptr;
}

bool MemesLanguesCertitudes(const AvecCertitude<Langue>* a, const AvecCertitude<Langue>* b)
{
    // Two absent languages are equal, an absent one and a present one are not; past this test both
    // pointers can be followed.
    if (a == nullptr || b == nullptr) return a == b;
    return a->valeur.id == b->valeur.id && a->certitude == b->certitude;
}

bool MemesSensCertitudes(const AvecCertitude<Sens>* a, const AvecCertitude<Sens>* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return a->valeur.MemesNumeros(b->valeur) && a->certitude == b->certitude;
}

}  // namespace

bool Parrain::EstAuxiliaire() const
{
    for (unsigned long i = 0; i < etymons.DonneTaille(); ++i)
        if ((etymons[i].valeur.drapeaux & MotSimple::kAuxiliaire) == 0) return false;
    return true;
}

bool Parrain::EstFaitDAffixes() const
{
    for (unsigned long i = 0; i < etymons.DonneTaille(); ++i)
        if (!etymons[i].valeur.EstAffixe()) return false;
    return true;
}

bool Parrain::MemesLangues(const Parrain& autre) const
{
    // Lists are compared as stored: one shared language differs here from the same language
    // repeated for each etymon, whereas Contient, which goes through LangueDe, treats the two
    // alike.
    if (langues.DonneTaille() != autre.langues.DonneTaille()) return false;
    for (unsigned long i = 0; i < langues.DonneTaille(); ++i)
        if (!MemesLanguesCertitudes(&langues[i], &autre.langues[i])) return false;
    return true;
}

bool Parrain::EstIdentique(const Parrain& autre) const
{
    if (etymons.DonneTaille() != autre.etymons.DonneTaille() || sens.DonneTaille() != autre.sens.DonneTaille() ||
        !MemesLangues(autre))
        return false;
    for (unsigned long i = 0; i < etymons.DonneTaille(); ++i)
        if (!etymons[i].valeur.EstMemeMot(autre.etymons[i].valeur) ||
            etymons[i].certitude != autre.etymons[i].certitude)
            return false;
    for (unsigned long i = 0; i < sens.DonneTaille(); ++i)
        if (!MemesSensCertitudes(&sens[i], &autre.sens[i])) return false;
    return true;
}

bool Parrain::Contient(const Parrain& autre) const
{
    // Order and repeats don't count, since one etymon here may match several of the other source.
    // The relation is one-way, and a source without etymons is contained in any source.
    for (unsigned long j = 0; j < autre.etymons.DonneTaille(); ++j) {
        const AvecCertitude<MotSimple>& b = autre.etymons[j];
        bool trouve = false;
        for (unsigned long i = 0; i < etymons.DonneTaille() && !trouve; ++i) {
            const AvecCertitude<MotSimple>& a = etymons[i];
            trouve =
                a.valeur.noMot == b.valeur.noMot &&
                (a.valeur.drapeaux & MotSimple::kMasqueContenu) == (b.valeur.drapeaux & MotSimple::kMasqueContenu) &&
                a.certitude == b.certitude && MemesSensCertitudes(SensDe(*this, i), SensDe(autre, j)) &&
                MemesLanguesCertitudes(LangueDe(*this, i), LangueDe(autre, j));
        }
        if (!trouve) return false;
    }
    return true;
}

bool MemesMots(const Liste<MotSimple>& a, const Liste<MotSimple>& b)
{
    if (a.DonneTaille() != b.DonneTaille()) return false;
    for (unsigned long i = 0; i < a.DonneTaille(); ++i)
        if (!a[i].EstMemeMot(b[i])) return false;
    return true;
}

bool EstDecoupureAIntervalles(const Etymologie& e)
{
    if (e.decoupure.DonneTaille() == 0) return false;
    for (unsigned long i = 0; i < e.decoupure.DonneTaille(); ++i)
        if ((e.decoupure[i].drapeaux & MotSimple::kIntervalles) == 0) return false;
    return true;
}

bool EstDecoupureDeMots(const Etymologie& e)
{
    if (e.decoupure.DonneTaille() <= 1) return false;
    for (unsigned long i = 0; i < e.decoupure.DonneTaille(); ++i) {
        const MotSimple& m = e.decoupure[i];
        if (m.EstAffixe()) return false;
        // A word form of the file is accepted only if it also carries kDecoupe; a word without
        // kFormeDuFichier passes either way.
        if ((m.drapeaux & MotSimple::kDecoupe) == 0 && (m.drapeaux & MotSimple::kFormeDuFichier) != 0) return false;
    }
    return true;
}

bool AParrainDAffixes(const Etymologie& e)
{
    for (unsigned long i = 0; i < e.parrains.DonneTaille(); ++i)
        if (e.parrains[i].etymons.DonneTaille() > 1 && e.parrains[i].EstFaitDAffixes()) return true;
    return false;
}

namespace {

bool SourceUniqueSansTexte(const Etymologie& e, bool incertain)
{
    if (e.parrains.DonneTaille() != 1) return false;
    const Parrain& p = e.parrains[0];
    // These counts make the accesses to element 0 below valid. Of the four sense texts only the
    // first is examined, so the others may be filled.
    if (p.etymons.DonneTaille() != 1 || p.sens.DonneTaille() != 1) return false;
    if (!p.etymons[0].valeur.texte.EstVide() || !p.sens[0].valeur.textes[0].EstVide()) return false;
    return !incertain || p.etymons[0].certitude == Cert_Incertain;
}

}  // namespace

bool EstParrainSansTexte(const Etymologie& e)
{
    return e.decoupure.DonneTaille() == 0 && e.parrainsLies.DonneTaille() == 0 && SourceUniqueSansTexte(e, false);
}

bool EstEtymonIncertainSansTexte(const Etymologie& e)
{
    // Unlike EstParrainSansTexte, this ignores the cut and the linked sources.
    return SourceUniqueSansTexte(e, true);
}

bool EstToutIncertain(const Etymologie& e)
{
    if (e.parrains.DonneTaille() == 0) return false;
    for (unsigned long i = 0; i < e.parrains.DonneTaille(); ++i)
        for (unsigned long k = 0; k < e.parrains[i].etymons.DonneTaille(); ++k)
            if (e.parrains[i].etymons[k].certitude != Cert_Incertain) return false;
    return true;
}

UniChaine JoinsElision(const UniChaine& a, const UniChaine& b)
{
    const int n = a.Longueur();
    // A first part under three characters is left out of the result altogether.
    if (n < 3) return b;
    // The last character of the first part is always dropped, and the vowel before it too when the
    // second part starts with the same one: "anti-" and "gel" give "antigel", "anti-" and
    // "inflation" give "antinflation". The characters are compared as they are, so e and é don't
    // merge.
    if (!b.EstVide() && a[static_cast<unsigned>(n - 2)] == b[0] && EstVoyelle(b[0])) return a.SousChaine(0, n - 2) + b;
    return a.SousChaine(0, n - 1) + b;
}

UniChaine DonnePrepositionLangue(const Langue& langue, const UniChaine& nom)
{
    // Must come before the vowel test: "un " starts with a vowel and would otherwise get "de l’"
    // instead of "d’".
    if (CommencePar(nom, "un ") || CommencePar(nom, "une ")) return U("d’");
    // An initial h elides like a vowel unless bit 0x20 is set; with it, the name goes on to the
    // choice between "de la " and "du ".
    if (CommenceParVoyelle(nom) || (CommenceParH(nom) && (langue.drapeaux & 0x20) == 0)) return U("de l’");
    // Both low bits are needed for the feminine form; one alone gives "du ".
    if ((langue.drapeaux & 0x03) == 0x03) return U("de la ");
    return U("du ");
}

UniChaine DonneEmpruntLangue(const Langue& langue, const UniChaine& nom)
{
    // Any one of these three bits is enough to replace the borrowing phrase by the plain
    // preposition. The tests that follow keep the order of DonnePrepositionLangue, for the same
    // reason.
    if ((langue.drapeaux & (0x04 | 0x10 | 0x80)) != 0) return DonnePrepositionLangue(langue, nom);
    if (CommencePar(nom, "un ") || CommencePar(nom, "une ")) return U("emprunt à ");
    if (CommenceParVoyelle(nom) || (CommenceParH(nom) && (langue.drapeaux & 0x20) == 0)) return U("emprunt à l’");
    if ((langue.drapeaux & 0x03) == 0x03) return U("emprunt à la ");
    return U("emprunt au ");
}

}  // namespace diacro
