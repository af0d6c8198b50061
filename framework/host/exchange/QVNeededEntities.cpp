// The entities a transfer of shapes needs: everything the shape representations of a STEP file
// (and the relationships that place them) refer to, directly or not, but their contexts, which
// hold units and tolerances; of an IGES file, everything its transfer roots refer to.
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_CheckTool.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_Graph.hxx>
#include <Interface_HGraph.hxx>
#include <Interface_InterfaceModel.hxx>
#include <StepData_StepModel.hxx>
#include <StepRepr_RepresentationContext.hxx>
#include <StepRepr_RepresentationRelationship.hxx>
#include <StepShape_ContextDependentShapeRepresentation.hxx>
#include <StepShape_ShapeRepresentation.hxx>
#include <XSControl_WorkSession.hxx>
#include <vector>

#include "framework/host/exchange/QVExchangeChecks_occt.h"

namespace qv {
namespace {

bool IsStepStart(const Handle(Standard_Transient) & e) {
  return e->IsKind(STANDARD_TYPE(StepShape_ShapeRepresentation)) ||
         e->IsKind(STANDARD_TYPE(StepRepr_RepresentationRelationship)) ||
         e->IsKind(STANDARD_TYPE(StepShape_ContextDependentShapeRepresentation));
}

// The entities the transfer starts from, by their numbers in the model.
std::vector<int> Starts(XSControl_Reader& reader, const Handle(Interface_InterfaceModel) & model) {
  std::vector<int> starts;
  if (model->IsKind(STANDARD_TYPE(StepData_StepModel))) {
    for (int n = 1; n <= model->NbEntities(); ++n)
      if (IsStepStart(model->Value(n))) starts.push_back(n);
    return starts;
  }
  for (int i = 1; i <= reader.NbRootsForTransfer(); ++i)
    starts.push_back(model->Number(reader.RootForTransfer(i)));
  return starts;
}

// needed[n] is true for every entity the starts refer to, directly or through others, contexts
// and what only they refer to left out.
std::vector<bool> Needed(XSControl_Reader& reader) {
  const Handle(Interface_InterfaceModel) model = reader.WS()->Model();
  const Interface_Graph& graph = reader.WS()->Graph();
  std::vector<bool> needed(static_cast<size_t>(model->NbEntities()) + 1, false);
  std::vector<int> open = Starts(reader, model);
  while (!open.empty()) {
    const int n = open.back();
    open.pop_back();
    if (n <= 0 || needed[n]) continue;
    needed[n] = true;
    for (Interface_EntityIterator it = graph.Shareds(model->Value(n)); it.More(); it.Next())
      if (!it.Value()->IsKind(STANDARD_TYPE(StepRepr_RepresentationContext)))
        open.push_back(model->Number(it.Value()));
  }
  return needed;
}

// The load failures of the model, as the work session's syntactic check list gives them, but
// on the graph the session already holds: its check list builds a second graph of the model.
Interface_CheckIterator LoadChecks(XSControl_Reader& reader) {
  const Handle(XSControl_WorkSession)& session = reader.WS();
  const Handle(Interface_HGraph) graph = session->HGraph();
  if (!session->IsLoaded() || graph.IsNull()) return session->ModelCheckList(false);
  Interface_CheckTool tool(graph);
  return tool.AnalyseCheckList();
}

}  // namespace

std::string FirstNeededLoadFailure(XSControl_Reader& reader) {
  const Interface_CheckIterator checks = LoadChecks(reader);
  const Handle(Interface_InterfaceModel) model = reader.WS()->Model();
  std::vector<bool> needed;
  for (checks.Start(); checks.More(); checks.Next()) {
    const int n = checks.Number();
    if (!checks.Value()->HasFailed() || n > model->NbEntities()) continue;
    if (n <= 0) return checks.Value()->CFail(1);  // the file's own failure, of no one entity
    if (needed.empty()) needed = Needed(reader);
    if (!needed[n]) continue;
    return EntityMessage(reader, model->Value(n), checks.Value()->CFail(1));
  }
  return {};
}

}  // namespace qv
