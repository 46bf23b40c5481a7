// The page's part that shows a design: the Design view's two element lists side by side,
// changed rows marked, and a maze's two plans, all as the core gives them.

function listsTable(view) {
  const table = element('table', 'lists');
  table.append(element('caption', 'visually-hidden', view.caption));
  const head = element('tr');
  for (const title of view.headings) {
    const th = element('th', '', title);
    th.scope = 'col';
    head.append(th);
  }
  const thead = element('thead');
  thead.append(head);
  table.append(thead);
  const body = element('tbody');
  for (const line of view.lines) {
    const [changed, before, after] = line.split('\t');
    const tr = element('tr', changed === '1' ? 'changed' : '');
    tr.append(element('td', '', before), element('td', '', after));
    body.append(tr);
  }
  table.append(body);
  return table;
}

// One side of a maze's plans: its title and labels are the page's own text, so they wrap
// and grow with the page's zoom; the drawing under them is an image of its own, whose
// style stays out of the page's.
function planFigure(side, nothing) {
  const figure = element('figure', 'plan-side');
  const title = element('figcaption', 'plan-title');
  title.append(isolated(side.title));
  figure.append(title);
  if (!side.svg) {
    figure.append(element('p', '', nothing));
    return figure;
  }
  const picture = element('div', 'plan-picture');
  const plan = element('img', 'plan');
  plan.alt = side.alt;
  plan.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(side.svg)}`;
  picture.append(plan);
  for (const { kind, colour, x, y, label } of side.labels) {
    const mark = element('span', `plan-label ${kind}`, label);
    mark.setAttribute('aria-hidden', 'true');
    mark.style.left = `${x}%`;
    mark.style.top = `${y}%`;
    mark.style.color = colour;
    picture.append(mark);
  }
  figure.append(picture);
  return figure;
}

async function showDesign(row) {
  const view = await call('view', row.handle);
  const body = $('design-body');
  body.replaceChildren();
  $('design-title').replaceChildren(isolated(view.title));
  body.append(element('p', '', view.summary));
  if (view.plans.length) {
    const [scale, nothing] = view.planWords;
    const plans = element('div', 'plans');
    plans.append(...view.plans.map((side) => planFigure(side, nothing)));
    const entries = element('details');
    entries.append(element('summary', '', view.caption), listsTable(view));
    body.append(plans, element('p', 'plan-scale', scale), entries);
  } else {
    body.append(listsTable(view));
  }
  dialog.showModal();
  $('design-close').focus();
}
