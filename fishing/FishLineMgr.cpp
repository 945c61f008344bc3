/*
 * Keeps a chain of points between two scene objects and draws it as a smooth curve. SetUp builds
 * the chain with the given objects at its ends; OnUpdate then hands the middle points new targets,
 * redraws, and steps the points last. Points report back through OnCallBackResult, where a second
 * look after a short delay puts the line to rest and stops the drawing, until an end moves again.
 * m_bStatus, m_flagEndObjectMove and m_flagRender carry this state from one update to the next.
 */
#include "fishing/FishLineMgr.h"

#include <string>

#include "engine/core/Transform.h"
#include "fishing/LineCurve.h"
#include "frame/time/DelegateObject.h"

namespace {

constexpr int kIdArrival = 1;
constexpr int kIdRestCheck = 2;
constexpr float kRestCheckDelay = 0.1f;
constexpr float kFollowFactor = 5.0f;
constexpr float kFollowAfterRestFactor = 1.0f;
constexpr std::uint8_t kStatusFollow = 0;
constexpr std::uint8_t kStatusTimed = 1;
constexpr std::uint8_t kStatusHeld = 2;
constexpr std::uint8_t kStatusRest = 3;
constexpr std::uint8_t kStatusAfterRest = 4;

struct PhaseWidths {
  float start;
  float end;
};
// Indexed by nLinePhase: phase 2 widens from 0.002 at the start to 0.003 at the end.
constexpr PhaseWidths kWidths[] = {{0.002f, 0.002f}, {0.001f, 0.0015f}, {0.002f, 0.003f}};
const eng::Color kLineEndColor{0.4f, 1, 1, 1};

}  // namespace

std::shared_ptr<FishLineMgr> FishLineMgr::Create(eng::GameObject* start, eng::GameObject* end, int nLinePhase,
                                                 int nAddLineCount) {
  std::shared_ptr<FishLineMgr> line(new FishLineMgr());
  // SetUp has to wait until the shared_ptr exists: it hands out callbacks built on
  // weak_from_this(), which would be empty inside the constructor.
  line->SetUp(start, end, nLinePhase, nAddLineCount);
  return line;
}

FishLineMgr::~FishLineMgr() { Clear(); }

std::shared_ptr<eng::Material> FishLineMgr::LineMaterial() {
  static const auto material = std::make_shared<eng::Material>("Sprites/Default", "Item/FishLine");
  return material;
}

void FishLineMgr::SetUp(eng::GameObject* start, eng::GameObject* end, int nLinePhase, int nAddLineCount) {
  // Drops the old chain first, so SetUp can be called again on a line already in use.
  Clear();
  const eng::Vector3 a = start ? start->transform()->position() : eng::Vector3::zero();
  const eng::Vector3 b = end ? end->transform()->position() : a;
  AddPoint(start, a);
  m_pParentFishLineSceneObject = eng::GameObject::Create("FishLineObjectMgr");
  AddRenderer(nLinePhase);
  // There is one segment more than there are middle points: with nAddLineCount 3 the ratio is 0.25
  // and the middles sit at 0.25, 0.5 and 0.75 of the way. The start is added first and the end
  // last, because the other methods take front() and back() as the two ends.
  m_fBaseRatio = 1.0f / static_cast<float>(nAddLineCount + 1);
  for (int i = 0; i < nAddLineCount; ++i) {
    eng::GameObject* middle =
        eng::GameObject::Create("FishLine" + std::to_string(i), m_pParentFishLineSceneObject->transform());
    AddPoint(middle, a + (b - a) * (m_fBaseRatio * static_cast<float>(i + 1)));
  }
  AddPoint(end, b);
  m_nLineCount = static_cast<int>(m_listLine.size());
  m_listTransform.clear();
  for (const FishLine& point : m_listLine) m_listTransform.emplace_back(point.sceneObject());
}

void FishLineMgr::AddPoint(eng::GameObject* sceneObject, eng::Vector3 pos) {
  FishLine point(sceneObject);
  point.SetPosition(pos);
  point.SetCallBack(kIdArrival, ArrivalCallBack());
  m_listLine.push_back(std::move(point));
}

void FishLineMgr::AddRenderer(int nLinePhase) {
  // A phase outside the table leaves m_pRenderer empty: the points still move, but OnDrawLine
  // returns at once.
  if (nLinePhase < 0 || nLinePhase >= static_cast<int>(std::size(kWidths))) return;
  m_pRenderer = m_pParentFishLineSceneObject->AddComponent<eng::LineRenderer>();
  m_pRenderer->startWidth = kWidths[nLinePhase].start;
  m_pRenderer->endWidth = kWidths[nLinePhase].end;
  m_pRenderer->startColor = eng::Color::white();
  m_pRenderer->endColor = kLineEndColor;
  m_pRenderer->SetSharedMaterial(LineMaterial());
  m_pRenderer->SetPositionCount(0);
}

BaseFrame::OnCallBack FishLineMgr::ArrivalCallBack() {
  // Points and schedules outlive nothing: a replaced line drops their calls.
  return [weak = weak_from_this()](int nID, eng::Object* pObject) {
    if (auto line = weak.lock()) line->OnCallBackResult(nID, pObject);
  };
}

void FishLineMgr::Clear() {
  m_listLine.clear();
  m_listTransform.clear();
  // Destroys only the parent made in SetUp; the start and end objects came from the caller and are
  // not destroyed here.
  if (m_pParentFishLineSceneObject) eng::Destroy(m_pParentFishLineSceneObject.get());
  m_pParentFishLineSceneObject.reset();
  m_pRenderer.reset();
}

void FishLineMgr::OnUpdate(float fTime) {
  if (m_flagEndObjectMove && m_pParentFishLineSceneObject) {
    if (m_bStatus == kStatusFollow) {
      LineObjectChangePosition();
    } else {
      m_fCurTime += fTime;
      if (m_fCurTime > m_fCheckTime) {
        LineObjectChangePosition();
        // Takes off one interval instead of zeroing, so the surplus counts towards the next one:
        // 0.1 plus an fTime of 0.2 gives 0.3, which passes 0.15 and leaves about 0.15.
        m_fCurTime -= m_fCheckTime;
      }
    }
  }
  // A moving end wakes a line that is at rest or has not started following yet. The timed and held
  // states do not react to it; they change through OnChangeStatus or the rest check.
  if (!m_flagEndObjectMove && m_bStatus != kStatusTimed && m_bStatus != kStatusHeld && !m_listLine.empty() &&
      (m_listLine.front().IsObjectMoving() || m_listLine.back().IsObjectMoving())) {
    StartFollowing();
  }
  OnDrawLine();
  OnLateUpdate(fTime);
}

void FishLineMgr::StartFollowing() {
  m_flagRender = true;
  m_flagEndObjectMove = true;
  if (m_bStatus != kStatusFollow) m_bStatus = kStatusAfterRest;
  m_fCurTime = 1;  // the next update re-targets at once
}

void FishLineMgr::OnLateUpdate(float fTime) {
  for (FishLine& point : m_listLine) point.OnUpdate(fTime);
}

void FishLineMgr::LineObjectChangePosition() {
  if (m_listLine.size() < 2) return;
  const eng::Vector3 a = m_listLine.front().position();
  const eng::Vector3 b = m_listLine.back().position();
  // Status 0 uses factor 5, every other status 1. The targets are evenly spaced: in a chain of
  // five, index 2 gets 0.25 * 2, the midpoint between the ends.
  const float factor = m_bStatus == kStatusFollow ? kFollowFactor : kFollowAfterRestFactor;
  for (std::size_t i = 1; i + 1 < m_listLine.size(); ++i) {
    m_listLine[i].SetTarget(a + (b - a) * (m_fBaseRatio * static_cast<float>(i)), factor);
  }
  // Whether an end has moved is judged against this moment.
  m_listLine.back().SetPosition(b);
  m_listLine.front().SetPosition(a);
}

void FishLineMgr::OnDrawLine() {
  if (!m_pRenderer || !m_flagRender) return;
  std::vector<eng::Vector3> points;
  points.reserve(m_listLine.size());
  for (const FishLine& point : m_listLine) points.push_back(point.position());
  const std::vector<eng::Vector3> samples = LineCurve::CatmullRom(points);
  m_pRenderer->SetPositions(m_flagLineMode ? samples : LineCurve::BezierPath(samples));
}

void FishLineMgr::OnCallBackResult(int nID, eng::Object* /*pObject*/) {
  if (nID == kIdArrival) {
    // One arrival does not mean rest: all points must stand still now and again 0.1 later, so a
    // line that starts moving in between keeps being drawn. Several pending checks do no harm, as
    // each sets the same values.
    if (m_flagRender && IsAllStopObject()) CreateTimeSchedule(kIdRestCheck, nullptr, ArrivalCallBack(), kRestCheckDelay);
  } else if (nID == kIdRestCheck && IsAllStopObject()) {
    m_bStatus = kStatusRest;
    m_flagRender = false;
    m_flagEndObjectMove = false;
  }
}

bool FishLineMgr::IsAllStopObject() const {
  for (const FishLine& point : m_listLine) {
    if (point.IsObjectMoving()) return false;
  }
  return true;
}

eng::GameObject* FishLineMgr::CreateTimeSchedule(int nValue, eng::Object* pObject, BaseFrame::OnCallBack pCallBack,
                                                 float fTime) {
  eng::GameObject* schedule = eng::GameObject::Create("TimeScheduleDelegate");
  schedule->AddComponent<BaseFrame::DelegateObject>()->SetUp(nValue, pObject, std::move(pCallBack), fTime);
  return schedule;
}

void FishLineMgr::OnChangeStatus(std::uint8_t bStatus) {
  m_bStatus = bStatus;
  switch (bStatus) {
    case kStatusFollow:
    case kStatusTimed:
    case kStatusAfterRest:
      m_flagRender = true;
      m_flagEndObjectMove = true;
      break;
    case kStatusHeld:
      m_flagEndObjectMove = false;
      // Gives the middle points their targets one last time, with factor 1 because m_bStatus has
      // already changed; with m_flagEndObjectMove off, OnUpdate sends no further ones.
      LineObjectChangePosition();
      m_fCurTime = 0;
      break;
    case kStatusRest:
      m_flagRender = false;
      m_flagEndObjectMove = false;
      break;
    default:
      break;
  }
}

void FishLineMgr::OnChangeLineWidth(float fX, float fY) {
  if (!m_pRenderer) return;
  m_pRenderer->startWidth = fX;
  m_pRenderer->endWidth = fY;
}

eng::GameObject* FishLineMgr::GetStartLineSceneObject() const {
  return m_listLine.empty() ? nullptr : m_listLine.front().sceneObject();
}

eng::GameObject* FishLineMgr::GetEndLineSceneObject() const {
  return m_listLine.empty() ? nullptr : m_listLine.back().sceneObject();
}

void FishLineMgr::OnAddDirection(int nIndex, eng::Vector3 dir, float fSpeed) {
  // Index 0 is the start and the last index the end; other values are ignored.
  if (nIndex < 0 || nIndex >= static_cast<int>(m_listLine.size())) return;
  m_listLine[static_cast<std::size_t>(nIndex)].OnDirectionMove(dir, fSpeed);
}

void FishLineMgr::ResetPosition(eng::Vector3 pos) {
  for (FishLine& point : m_listLine) point.SetPosition(pos);
}
