#pragma once

#include "shared/engine/Types.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Vec3.h"
#include "shared/xmath/Viewer.h"

#include <array>

class CVarsContainer;
class IXModel;
struct CClientInput;

/// An overview camera that orbits the player. A level has one only when map models were registered for it.
class CMapView
{
public:
    CMapView();
    ~CMapView();
    CMapView(const CMapView&) = delete;
    CMapView& operator=(const CMapView&) = delete;

    bool IsAvailable() const { return m_bAvailable; }
    bool IsShown() const { return m_bShown; }

    void AddMapObject(int value, IXModel* model);
    /// Measures the registered models.
    void LoadingFinished();
    /// Forgets the models and hides the view.
    void ClearMap();

    void Activate(bool show);
    void ProcessInput(const CClientInput* input);
    /// Hands the overview camera to the renderer.
    void Draw();

    static inline constinit CMapView* ms_pMap = nullptr;

private:
    static constexpr int MaxMapObjects = 128; ///< Those beyond are dropped.

    struct TMapObject
    {
        IXModel* m_pModel = nullptr;
        int m_nValue = 0;
    };

    bool m_bAvailable = false;
    bool m_bShown = false;
    XVec3 m_vCenter;
    float m_fDistance = 0;
    float m_fYaw = 0; ///< Radians.
    float m_fPitch = 0;
    float m_fMaxDistance = 0;
    float m_fMinDistance = 0;
    XBBox m_Bounds;
    std::array<TMapObject, MaxMapObjects> m_aObjects;
    int m_nObjects = 0;
    XViewer m_Viewer;
    int m_hShade = NoHandle;
};

inline bool IsMapShown()
{
    return CMapView::ms_pMap && CMapView::ms_pMap->IsShown();
}

void CreateMapView();
void DestroyMapView();
void Cmd_toggle_mapview(const CVarsContainer& args);
