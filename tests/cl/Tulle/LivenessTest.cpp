#include "Tulle/Controls/BaseControl.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/cl/Tulle/RegistrationFixture.h"

#include <string>
#include <vector>

namespace
{

/// News that no class of the system handles.
constexpr TEventCode News = EV_SELECT_DIR_FILE_DBL_CLICK;

void Tell(CBaseControl& control, TProcessEventFlags flags)
{
    CBaseEvent news;
    news.event_code = News;
    news.sender = &control;
    news.target = &control;
    news.send_event_flags = flags;
    g_pEventsList->SendEvent(news);
}

/// Told the news a second time from inside its own handler, it destroys, in order, what it is given, and then looks at
/// each again, itself included.
class CDoomed : public CBaseControl
{
    REFLECTED_CLASS(CDoomed, CBaseControl);

    ~CDoomed() override { ++ms_nDeleted; }

    THandlerResult OnNews(CBaseEvent*)
    {
        if (!std::exchange(m_bTold, true))
        {
            Tell(*this, {});
            EXPECT_EQ(ms_nDeleted, 0) << "gone while its handler ran";
            EXPECT_TRUE(m_bDestroyedAll);
            return THandlerResult::Handled;
        }
        DestroyVictims();
        return THandlerResult::Handled;
    }

    void DestroyVictims()
    {
        std::vector<TControlWatch> watches;
        for (CBaseControl* victim : m_Victims)
            watches.emplace_back(victim);
        for (size_t index = 0; index < m_Victims.size(); ++index)
        {
            if (!watches[index].Lost())
                g_pGUIManager->DestroyControl(m_Victims[index]);
            EXPECT_TRUE(watches[index].Lost()) << index;
        }
        for (const CBaseControl* victim : m_Victims)
        {
            EXPECT_EQ(victim->parent, nullptr);
            EXPECT_EQ(g_pObjectsList->FindInfoRecForObject(victim), nullptr);
        }
        EXPECT_GE(static_cast<CTulle_Manager&>(*g_pGUIManager).CountDeadControls(), std::ssize(m_Victims) - 1);
        m_bDestroyedAll = true;
    }

    std::vector<CBaseControl*> m_Victims;
    bool m_bTold = false;
    bool m_bDestroyedAll = false;
    static inline int ms_nDeleted = 0;
};

void CDoomed::Register()
{
    RegisterClass<CDoomed>().Handler<News, &Self::OnNews>();
}

class Liveness : public Registration
{
protected:
    void SetUp() override
    {
        Registration::SetUp();
        CDoomed::Register();
    }

    /// A form holding a control of the class, which holds a doomed control and a sibling of the class. The news go
    /// from the form down to the doomed control, which destroys the sibling, itself, its parent, its form and the
    /// outer form.
    static void DestroyFromInside(const std::string& className)
    {
        SCOPED_TRACE(className);
        CDoomed::ms_nDeleted = 0;
        const int objects = g_pObjectsList->Count();
        CBaseControl* form = g_pGUIManager->CreateControl("CBaseForm", nullptr);
        CBaseControl* holder = g_pGUIManager->CreateControl(className.c_str(), form);
        ASSERT_NE(holder, nullptr);
        auto* doomed = Cast<CDoomed>(g_pGUIManager->CreateControl("CDoomed", holder));
        CBaseControl* sibling = g_pGUIManager->CreateControl(className.c_str(), holder);
        ASSERT_NE(doomed, nullptr);
        ASSERT_NE(sibling, nullptr);
        doomed->m_Victims = {sibling, doomed, doomed->parent, doomed->GetFormA(), form};

        Tell(*form, EProcessEvent::SendToChilds);
        EXPECT_EQ(CDoomed::ms_nDeleted, 1) << "the outermost dispatch has returned";
        EXPECT_EQ(static_cast<CTulle_Manager&>(*g_pGUIManager).CountDeadControls(), 0);
        EXPECT_EQ(g_pTypesList->FindClassInfo(className)->m_nInstanceCount, 0);
        EXPECT_EQ(g_pObjectsList->Count(), objects);
    }
};

} // namespace

TEST_F(Liveness, AHandlerDestroysItselfItsParentItsFormAndASiblingOfEveryControlClassUnderNestedDispatch)
{
    int classes = 0;
    for (const std::string& className : RegisteredClasses())
    {
        const CClassInfo* info = g_pTypesList->FindClassInfo(className);
        if (className == CDoomed::ClassName || !info->IsClass(CBaseControl::ClassName))
            continue;
        DestroyFromInside(className);
        ++classes;
    }
    EXPECT_GT(classes, 100);
}
