/*
 * Ties the scene type names of the language service and its dependents to their C++ classes in the
 * engine's registry, one call per component. Base classes such as MultiLangSwitch and
 * MultiLangTextBase have no entry, because they only carry shared behaviour. A new localized
 * component needs its include and its line here.
 */
#include "localization/LocalizationComponents.h"

#include "engine/Registry.h"
#include "localization/LanguageManager.h"
#include "localization/MultiLangAudio.h"
#include "localization/MultiLangImage.h"
#include "localization/MultiLangMaterial.h"
#include "localization/MultiLangMesh.h"
#include "localization/MultiLangObject.h"
#include "localization/MultiLangRawImage.h"
#include "localization/MultiLangSimpleTextMesh.h"
#include "localization/MultiLangSimpleTextUI.h"
#include "localization/MultiLangSpriteRenderer.h"
#include "localization/MultiLangTextMesh.h"
#include "localization/MultiLangTextUI.h"
#include "localization/MultiLangVideo.h"

void registerLocalizationComponents() {
    using namespace Varnel;
    // Each string is spelled out apart from the class name, so renaming a class must leave the
    // string as scenes use it.
    registry().add<LanguageManager>("LanguageManager");
    registry().add<MultiLangTextUI>("MultiLangTextUI");
    registry().add<MultiLangTextMesh>("MultiLangTextMesh");
    registry().add<MultiLangObject>("MultiLangObject");
    registry().add<MultiLangSimpleTextUI>("MultiLangSimpleTextUI");
    registry().add<MultiLangSimpleTextMesh>("MultiLangSimpleTextMesh");
    registry().add<MultiLangAudio>("MultiLangAudio");
    registry().add<MultiLangImage>("MultiLangImage");
    registry().add<MultiLangRawImage>("MultiLangRawImage");
    registry().add<MultiLangSpriteRenderer>("MultiLangSpriteRenderer");
    registry().add<MultiLangMesh>("MultiLangMesh");
    registry().add<MultiLangMaterial>("MultiLangMaterial");
    registry().add<MultiLangVideo>("MultiLangVideo");
}
