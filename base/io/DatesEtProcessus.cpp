#include "base/io/DatesEtProcessus.h"

#include <ctime>
#include <vector>

#include "platform/sys/Horloge.h"

uint32_t DonneTempsActuel(uint32_t facteur)
{
    uint32_t ticks = static_cast<uint32_t>(plat::DonneTicks());
    return static_cast<uint32_t>(facteur * ticks) / 60u;
}

void DonneDateActuelle(int& annee, int& mois, int& jour)
{
    std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    annee = local.tm_year + 1900;
    mois = local.tm_mon + 1;
    jour = local.tm_mday;
}

bool EstBissextile(int annee)
{
    if (annee <= 0) return false;
    if (annee <= 1582) return annee % 4 == 0;
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

namespace {

// Number of multiples of m in 1..n (0 for n < 1).
long long Multiples(long long n, long long m)
{
    return n < 1 ? 0 : n / m;
}

// Leap years among the Julian years a..b (years up to 0 are never leap).
long long BissextilesJuliennes(long long a, long long b)
{
    if (a < 1) a = 1;
    if (b < a) return 0;
    return Multiples(b, 4) - Multiples(a - 1, 4);
}

// Leap years among the Gregorian years a..b.
long long BissextilesGregoriennes(long long a, long long b)
{
    if (b < a) return 0;
    auto jusqua = [](long long n) { return Multiples(n, 4) - Multiples(n, 100) + Multiples(n, 400); };
    return jusqua(b) - jusqua(a - 1);
}

// Offset of the first day of each month from 1 October of the same year,
// February counted as 28 days.
constexpr int kDecalageMois[12] = {-273, -242, -214, -183, -153, -122, -92, -61, -30, 0, 31, 61};

}  // namespace

long NumeroJour(int jour, int mois, int annee)
{
    if (mois < 1 || mois > 12) return kNumeroJourInvalide;
    long long n = kDecalageMois[mois - 1];
    bool debutAnneeBissextile = EstBissextile(annee) && mois <= 2;
    bool avantReforme = annee < 1582 || (annee == 1582 && (mois < 10 || (mois == 10 && jour < 5)));
    if (avantReforme) {
        // Years annee + 1 to 1582, all Julian.
        long long nbAnnees = 1582LL - annee;
        n -= nbAnnees * 365 + BissextilesJuliennes(static_cast<long long>(annee) + 1, 1582);
        if (debutAnneeBissextile) n -= 1;
        return static_cast<long>(jour + n - 4);
    }
    if (annee > 1582) {
        long long nbAnnees = static_cast<long long>(annee) - 1582;
        n += nbAnnees * 365 + BissextilesGregoriennes(1583, annee);
        if (debutAnneeBissextile) n -= 1;
    }
    return static_cast<long>(jour + n - 14);
}

int CompareDates(int annee1, int mois1, int jour1, int annee2, int mois2, int jour2)
{
    if (annee1 != annee2) return annee1 < annee2 ? -1 : 1;
    if (mois1 != mois2) return mois1 < mois2 ? -1 : 1;
    if (jour1 != jour2) return jour1 < jour2 ? -1 : 1;
    return 0;
}

uint16_t DonneVersionSysteme()
{
    // The platform layer offers the services of system 10.6.8: callers that
    // choose between the forms of an event before and after 10.6 take the
    // later one. The value is the same for every thread.
    static const uint16_t version = 0x1068;
    return version;
}

bool TrouveProcessusSelon(const std::function<bool(const plat::DescriptionProcessus&)>& test, ProcessSerialNumber& psn)
{
    if (!test) return false;
    for (pid_t pid : plat::ListeProcessus()) {
        plat::DescriptionProcessus description;
        if (!plat::DecrisProcessus(pid, description)) continue;  // ended meanwhile
        if (test(description)) {
            psn.highLongOfPSN = 0;
            psn.lowLongOfPSN = static_cast<uint32_t>(pid);
            return true;
        }
    }
    return false;
}

bool TrouveApplication(OSType createur, ProcessSerialNumber& psn)
{
    return TrouveProcessusSelon(
        [createur](const plat::DescriptionProcessus& d) { return createur != 0 && d.createur == createur; }, psn);
}

bool ExtraisChamp(const char*& curseur, char separateur, char fin, char* destination, size_t capacite)
{
    if (curseur == nullptr) {
        if (destination != nullptr && capacite > 0) destination[0] = '\0';
        return false;
    }
    const char* p = curseur;
    size_t copies = 0;
    while (*p != separateur && *p != fin && *p != '\0') {
        if (destination != nullptr && copies + 1 < capacite) destination[copies++] = *p;
        ++p;
    }
    if (destination != nullptr && capacite > 0) destination[copies] = '\0';
    if (*p == separateur && *p != '\0' && *p != fin) ++p;
    bool bouge = p != curseur;
    curseur = p;
    return bouge;
}

char* ConvertisCodage(const char* source, int longueur, UniChaine::eCodage codageSource, char* destination,
                      unsigned int taille, UniChaine::eCodage codageDestination)
{
    if (destination == nullptr || taille == 0) return destination;
    UniChaine texte(source, codageSource, longueur);
    texte.PreteCString(codageDestination, taille, destination);
    return destination;
}

void DemarreChrono(int) {}

double DonneChrono(int)
{
    return -1.0;
}
