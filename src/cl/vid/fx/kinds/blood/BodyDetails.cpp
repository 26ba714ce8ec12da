// Marks and glints on a character.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/engine/ClientFX.h"
#include "shared/game/AttachSlot.h"
#include "shared/game/EntityNumber.h"
#include "shared/system/Format.h"

#include <cmath>

namespace
{

using enum EField;

/// Puts one mark on a random wound tag of the owner's model. Param: 0 for blood, 1 for a burn.
struct CLFX_BodyBloodMarks : TEffectKind<EEffect::BodyBloodMarks>
{
    static void Precache() { LoadShaders({"textures/marks/blood05", "textures/marks/body_burn"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Owner, Param});
        fx.m_fEndTime = Forever;
        fx.m_hShaders[0] = Shader(fx.m_nParam);
    }

    static bool Update(XCLEffect& fx)
    {
        IXModel* const model = OwnerModel(fx);
        const int tag = model ? RandWoundTag(*model) : NoHandle;
        if (tag == NoHandle)
            return false;

        const float size = FloatRandRng(200, 300);
        const float angle = 300 * FloatRand();
        const CClientFX target{.entity = fx.m_pOwner->Number(), .flags = CClientFX::MarksEntity, .extra = NoEntity};
        g_pCLFX->ImpactMark(fx.m_hShaders[0], g_vNull, g_vNull, size, {1, 1, 1, 1}, angle, false, false, &target, true,
                            tag);
        return false;
    }

    static int RandWoundTag(IXModel& model)
    {
        const auto find = [&model](int wound) { return model.FindTag(Va("tag_blood_shot%d", wound)); };
        int count = 0;
        while (find(count) != NoHandle)
            ++count;
        return count > 0 ? find(Rand() % count) : NoHandle;
    }
};

/// A glint on each lens of the owner's glasses.
struct CLFX_Glasses : TEffectKind<EEffect::Glasses>
{
    static void Precache() { LoadShaders({"textures/sfx/glasses"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;

        IXModel* const glasses = FindGlasses(fx);
        for (const char* eye : {"eye1", "eye2"})
        {
            if (const std::optional<XMat4> lens = FindTagTransform(glasses, eye))
                DrawGlint(fx.m_hShaders[0], *lens);
        }
        return true;
    }

    /// The worn item, or else the owner's own model; null when that is not in the scene. An item whose model is not in
    /// the scene is passed over.
    static IXModel* FindGlasses(const XCLEffect& fx)
    {
        IXModel* model = OwnerModel(fx);
        for (const char* item : {"elite_ochki", "glasses"})
        {
            const int slot = model ? ToUnderlying(GM_GetAttachSlotByTagString(model, item)) : AttachSlotCount;
            if (slot >= AttachSlotCount || !(fx.m_pOwner->m_Current.attachedItems & 1u << slot))
                continue;
            if (IXModel* const worn = gm->pRender->GetModel(AttachedItemSceneId(fx.m_pOwner->Number(), slot)))
                model = worn;
        }
        return model;
    }

    static void DrawGlint(int shader, const XMat4& lens)
    {
        const XVec3 center = lens.GetTranslate();
        const XVec3 up = lens.Up().getNormalized() * 20;
        const XVec3 left = lens.Left().getNormalized() * 20;
        const int level = Brightness(lens.Forward(), ViewPosition() - center);
        const uint32_t color = MergeChannels(0x7F, level, level, level);
        DrawQuad(shader, {center - up - left, color, 0, 0}, {center + up - left, color, 1, 0},
                 {center - up + left, color, 0, 1}, {center + up + left, color, 1, 1});
    }

    /// Bright where the lens mirrors the sky, and half as bright where it faces the view.
    static int Brightness(const XVec3& normal, const XVec3& toView)
    {
        const auto highlight = [](double cosine) { return std::pow(std::max(0.0, cosine), 30.0); };
        const XVec3 view = toView.getNormalized();
        const XVec3 tangent = Cross(Cross(normal, toView), normal).getNormalized();
        const XVec3 mirrored = (normal + tangent * Dot(view, tangent)).getNormalized();
        return std::min(255, ToInt(255 * (0.25 + 0.75 * (highlight(mirrored.y) + 0.5 * highlight(Dot(view, normal))))));
    }
};

} // namespace

void AddBodyDetails(CKindTable& table)
{
    table.Add<CLFX_BodyBloodMarks, CLFX_Glasses>();
}
