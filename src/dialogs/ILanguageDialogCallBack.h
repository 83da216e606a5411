#pragma once

#include "data/tables/Language.h"

namespace Quenvar::Music {

/// What a row of the language panel asks of its dialog.
class ILanguageDialogCallBack {
public:
    virtual ~ILanguageDialogCallBack() = default;
    virtual void ChangeLanguage(Data::Language language) = 0;
};

}  // namespace Quenvar::Music
