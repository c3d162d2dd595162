#include "hostplugins/bureautique/Positions.h"

#include <cstdlib>
#include <iostream>

#include <rtl/ustring.hxx>

namespace bur {

bool AvanceCurseur(const com::sun::star::uno::Reference<com::sun::star::text::XTextCursor>& curseur, std::int32_t n,
                   bool etends)
{
    constexpr std::int32_t kPas = 32767;
    while (n > 0) {
        const std::int32_t pas = n < kPas ? n : kPas;
        if (!curseur->goRight(static_cast<sal_Int16>(pas), etends)) return false;
        n -= pas;
    }
    return true;
}

bool JournalActif()
{
    return std::getenv("ELVORIN_JOURNAL_BUREAUTIQUE") != nullptr;
}

void Journal(int profondeur, const std::string& texte)
{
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
