/*
 * Adapts the model's 32-bit counts, strings and debugging outline to what the host's interfaces
 * and the error output take. Both cursor moves share one stepping loop. Journal writes whatever it
 * is given, so callers test JournalActif themselves before they build a line.
 */
#include "hostplugins/bureautique/Positions.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <rtl/ustring.hxx>

#include "hostplugins/bureautique/ExceptionInterface.h"

namespace bur {

namespace {

bool DeplaceCurseur(const com::sun::star::uno::Reference<com::sun::star::text::XTextCursor>& curseur, std::int32_t n,
                    bool etends, bool aDroite)
{
    // The largest sal_Int16: a move of 70,000 is made as 32,767, 32,767 and 4,466.
    constexpr std::int32_t kPas = 32767;
    // A zero or negative n moves nothing and counts as success.
    while (n > 0) {
        const std::int32_t pas = n < kPas ? n : kPas;
        const auto compte = static_cast<sal_Int16>(pas);
        // Steps already made are not undone, so after a failure the cursor may stand away from
        // where it began.
        if (!(aDroite ? curseur->goRight(compte, etends) : curseur->goLeft(compte, etends))) return false;
        n -= pas;
    }
    return true;
}

}  // namespace

bool AvanceCurseur(const com::sun::star::uno::Reference<com::sun::star::text::XTextCursor>& curseur, std::int32_t n,
                   bool etends)
{
    return DeplaceCurseur(curseur, n, etends, true);
}

bool ReculeCurseur(const com::sun::star::uno::Reference<com::sun::star::text::XTextCursor>& curseur, std::int32_t n,
                   bool etends)
{
    return DeplaceCurseur(curseur, n, etends, false);
}

com::sun::star::uno::Reference<com::sun::star::container::XEnumeration> Enumere(
    const com::sun::star::uno::Reference<com::sun::star::uno::XInterface>& objet,
    com::sun::star::uno::Reference<com::sun::star::container::XEnumerationAccess>& acces)
{
    acces.set(objet, com::sun::star::uno::UNO_QUERY);
    if (!acces.is()) throw ExceptionInterface("XEnumerationAccess");
    com::sun::star::uno::Reference<com::sun::star::container::XEnumeration> enumeration = acces->createEnumeration();
    if (!enumeration.is()) throw ExceptionInterface("XEnumeration");
    return enumeration;
}

UniChar* Tampon(const rtl::OUString& texte)
{
    // An empty string still gets a one-unit buffer holding the terminator.
    auto* tampon = new UniChar[static_cast<std::size_t>(texte.getLength()) + 1];
    std::copy(texte.getStr(), texte.getStr() + texte.getLength(), tampon);
    tampon[texte.getLength()] = 0;
    return tampon;
}

rtl::OUString DeTampon(const UniChar* texte)
{
    // Reads up to the first NUL, so a string with a NUL inside comes back from Tampon shortened.
    return texte != nullptr ? rtl::OUString(reinterpret_cast<const sal_Unicode*>(texte)) : rtl::OUString();
}

bool JournalActif()
{
    // Only the variable's presence counts: a value of "0" also turns the outline on.
    return std::getenv("ELVORIN_JOURNAL_BUREAUTIQUE") != nullptr;
}

void Journal(int profondeur, const std::string& texte)
{
    // A negative depth would convert to a huge size.
    std::cerr << std::string(static_cast<std::size_t>(profondeur > 0 ? profondeur : 0), '-') << texte << '\n';
}

std::string EnUtf8(const std::u16string& texte)
{
    const rtl::OString octets = rtl::OUStringToOString(
        rtl::OUString(reinterpret_cast<const sal_Unicode*>(texte.data()), static_cast<sal_Int32>(texte.size())),
        RTL_TEXTENCODING_UTF8);
    return std::string(octets.getStr(), static_cast<std::size_t>(octets.getLength()));
}

}  // namespace bur
